#include "accessibility/AccessibilityWake.h"

#include <array>
#include <cstdio>

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 7> enhancedInterfacePrefixes{
    "com.google.Chrome", "org.chromium.Chromium",    "com.microsoft.edgemac",           "com.brave.Browser",
    "com.vivaldi.Vivaldi", "com.operasoftware.Opera", "ru.yandex.desktop.yandex-browser"};

}  // namespace

bool AccessibilityWake::needsEnhancedUserInterface(const std::optional<std::string>& bundleIdentifier,
                                                   int manualStatus) {
  if (manualStatus != attributeUnsupported || !bundleIdentifier) return false;
  for (const auto prefix : enhancedInterfacePrefixes) {
    if (bundleIdentifier->starts_with(prefix)) return true;
  }
  return false;
}

void AccessibilityWake::wake() {
  const auto application = desktop_.frontmost();
  if (!application) return;
  const auto pid = application->processIdentifier;
  if (woken_.withLock([pid](const auto& woken) { return woken.contains(pid); })) return;

  // The requests run outside the lock: two first calls at once may both ask,
  // which changes nothing.
  const double started = desktop_.now();
  const int manualStatus = desktop_.setAttribute(*application, manualAttribute);
  std::optional<int> enhancedStatus;
  if (needsEnhancedUserInterface(application->bundleIdentifier, manualStatus)) {
    enhancedStatus = desktop_.setAttribute(*application, enhancedAttribute);
  }
  const double elapsed = desktop_.now() - started;

  // An application that did not answer in time is asked again next time.
  if (enhancedStatus.value_or(manualStatus) != cannotComplete) {
    woken_.withLock([pid](auto& woken) { woken.insert(pid); });
  }

  std::string line = "побудка Accessibility «" + application->localizedName.value_or("?") + "»: ответ " +
                     std::to_string(manualStatus);
  if (enhancedStatus) line += ", AXEnhancedUserInterface " + std::to_string(*enhancedStatus);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", elapsed);
  desktop_.journal(line + " за " + seconds + " с");
}

}  // namespace zandurex
