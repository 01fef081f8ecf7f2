#include "accessibility/LiveSecretaryProbes.h"

#include "accessibility/FocusedField.h"
#include "audio/ApplicationIdentity.h"
#include "desktop/FrontmostApplication.h"

namespace zandurex {

SecretaryTargetTracker::Probes liveSecretaryProbes(AccessibilityQueue& queue) {
  return {
      [](std::int32_t pid) { return ApplicationIdentity::executablePath(pid); },
      [](std::int32_t pid) {
        const auto frontmost = frontmostApplication();
        return frontmost && frontmost->pid == pid;
      },
      [&queue] { return focusedField(queue); },
      // The bus reports one focus for the desktop: inside the application
      // is where that focus is, when it is there.
      [&queue](std::int32_t pid) -> std::shared_ptr<TextTarget> {
        const auto focused = focusedField(queue);
        return focused && focused->pid == pid ? focused->target : nullptr;
      },
  };
}

}  // namespace zandurex
