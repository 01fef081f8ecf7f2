#include "accessibility/FocusCache.h"

#include "accessibility/AccessibleTree.h"

namespace zandurex {

void FocusCache::focusChanged(AtspiAccessible* source, bool gained) {
  if (gained) {
    if (!isOwnElement(source)) remember(retained(source));
  } else if (focused_.get() == source) {
    remember(nullptr);
  }
}

AtspiRef<AtspiAccessible> FocusCache::current() {
  if (focused_ && hasState(focused_.get(), ATSPI_STATE_FOCUSED)) return retained(focused_.get());
  remember(focusedByWalk());
  return retained(focused_.get());
}

void FocusCache::clear() { remember(nullptr); }

void FocusCache::remember(AtspiRef<AtspiAccessible> element) {
  password_.store(element && roleOf(element.get()) == ATSPI_ROLE_PASSWORD_TEXT);
  focused_ = std::move(element);
}

}  // namespace zandurex
