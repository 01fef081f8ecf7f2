#include "accessibility/LiveInstantTargetHooks.h"

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/FocusedField.h"
#include "desktop/ApplicationWindows.h"

namespace zandurex {

InstantTargetRestorer::Hooks liveInstantTargetHooks(MainQueue& main, AccessibilityQueue& accessibility) {
  InstantTargetRestorer::Hooks hooks;
  hooks.bundleIdentifier = applicationIdentifier;
  hooks.activation = liveActivationWait();
  // One look: the restorer only asks whether the field still has the focus.
  hooks.currentFocus = [&main, &accessibility](auto answer) {
    findFocusedField(main, accessibility, 1, std::move(answer));
  };
  hooks.restoreFocus = [&main, &accessibility](std::shared_ptr<FocusRestorableTextTarget> field, auto answer) {
    accessibility.post([&main, field = std::move(field), answer] {
      main.post([answer, took = field->restoreFocus()] { answer(took); });
    });
  };
  return hooks;
}

}  // namespace zandurex
