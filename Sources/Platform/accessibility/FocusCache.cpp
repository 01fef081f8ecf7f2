#include "accessibility/FocusCache.h"

#include <unistd.h>

#include "accessibility/AccessibleTree.h"
#include "accessibility/FocusFailure.h"
#include "desktop/FrontmostApplication.h"

namespace zandurex {

void FocusCache::focusChanged(AtspiAccessible* source, bool gained) {
  if (gained) {
    if (!isOwnElement(source)) remember(retained(source));
  } else if (focused_.get() == source) {
    remember(nullptr);
  }
}

namespace {

bool busAnswers() {
  const AtspiRef<AtspiAccessible> desktop(atspi_get_desktop(0));
  if (!desktop) return false;
  GError* error = nullptr;
  atspi_accessible_get_child_count(desktop.get(), &error);
  const bool answered = error == nullptr;
  forget(error);
  return answered;
}

// The focus events told nothing usable: the application with the active
// window is searched, else the one whose window has the X input focus.
AtspiRef<AtspiAccessible> searched(FocusFailure& failure) {
  if (auto found = focusedByWalk()) return found;
  const auto frontmost = frontmostApplication();
  if (frontmost && !frontmost->identifier.empty()) failure.application = frontmost->identifier;
  if (activeApplication()) {
    failure.focusedApplication = "найдено";
    failure.focusedInside = "не найден";
    return nullptr;
  }
  failure.focusedApplication = "нет активного окна";
  failure.usedFrontmostFallback = true;
  // This process's own windows hold no focus that counts.
  if (!frontmost || frontmost->pid == getpid()) return nullptr;
  const AtspiRef<AtspiAccessible> application = applicationOfProcess(frontmost->pid);
  if (!application) {
    failure.focusedInside = "приложения нет на шине";
    return nullptr;
  }
  if (auto found = focusedInside(application.get(), false)) return found;
  failure.focusedInside = "не найден";
  return nullptr;
}

}  // namespace

AtspiRef<AtspiAccessible> FocusCache::current(const std::function<void(const std::string&)>& log) {
  if (focused_ && hasState(focused_.get(), ATSPI_STATE_FOCUSED)) return retained(focused_.get());
  FocusFailure failure;
  failure.direct = focused_ ? "элемент потерял фокус" : "событий фокуса не было";
  remember(searched(failure));
  if (!focused_ && log) {
    failure.busAnswers = busAnswers();
    log(journalLine(failure));
  }
  return retained(focused_.get());
}

void FocusCache::clear() { remember(nullptr); }

void FocusCache::remember(AtspiRef<AtspiAccessible> element) {
  password_.store(element && roleOf(element.get()) == ATSPI_ROLE_PASSWORD_TEXT);
  focused_ = std::move(element);
}

}  // namespace zandurex
