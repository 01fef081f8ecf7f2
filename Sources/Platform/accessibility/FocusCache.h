#pragma once

#include <atspi/atspi.h>

#include <atomic>
#include <functional>
#include <string>

#include "accessibility/AtspiRef.h"

namespace zandurex {

// The element that has the keyboard focus in another application. The bus
// has no question for it: focus events feed this cache, and when none came
// yet (the focus was set before we listened) the active windows are searched.
// Only on the accessibility queue, except passwordFocused.
class FocusCache {
 public:
  // A focus event: `source` gained (or lost) the focus.
  void focusChanged(AtspiAccessible* source, bool gained);

  // The focused element, checked to be still focused; null when none is
  // found, and then `log`, when given, gets one line that says why.
  // Elements of this process never count.
  AtspiRef<AtspiAccessible> current(const std::function<void(const std::string&)>& log = {});

  bool passwordFocused() const { return password_.load(); }

  void clear();

 private:
  void remember(AtspiRef<AtspiAccessible> element);

  AtspiRef<AtspiAccessible> focused_;
  std::atomic<bool> password_{false};
};

}  // namespace zandurex
