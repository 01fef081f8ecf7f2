#pragma once

#include <atspi/atspi.h>

#include <optional>
#include <vector>

#include "accessibility/AtspiRef.h"
#include "accessibility/BusText.h"
#include "dictation/EndInsertSelection.h"
#include "hud/HUDRect.h"

namespace zandurex {

// Small reads of an element's children, text ranges and places on screen.
// Ranges count UTF-16 units (the bus counts code points); rectangles are in
// desktop coordinates with the origin at the top left. Blocking: on the
// accessibility queue. Any bus error is the negative answer.
class AccessibleSelection {
 public:
  AccessibleSelection() = delete;

  // Empty when they cannot be read.
  static std::vector<AtspiRef<AtspiAccessible>> children(AtspiAccessible* element);
  // The user's selection, or the caret as an empty one.
  static std::optional<TextSelection> selectedRange(AtspiAccessible* element);
  // The same over the element's text as just read.
  static std::optional<TextSelection> selectedRange(AtspiAccessible* element, const BusText& text);
  // Where the range's characters stand; the rectangle is not checked.
  static std::optional<HUDRect> bounds(AtspiAccessible* element, TextSelection range);
  // The element's place, when it has a width and a height.
  static std::optional<HUDRect> frame(AtspiAccessible* element);
  // The character under the point.
  static std::optional<TextSelection> range(double x, double y, AtspiAccessible* element);
};

}  // namespace zandurex
