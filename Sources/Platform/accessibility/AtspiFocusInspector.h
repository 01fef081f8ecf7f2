#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "accessibility/AtspiRef.h"

#include "AutoKeyboard/FocusedFieldValues.h"
#include "AutoKeyboard/TerminalFieldProbe.h"
#include "AutoKeyboard/WordReplacer.h"

namespace zandurex {

class AccessibilityQueue;

// The layout corrector's look into the focused text field of another
// application over the accessibility bus: which field it is, the caret and
// the text before it, all in UTF-16 units (the bus counts code points). Every
// call blocks on the bus: only on `queue`. Any bus failure is the empty
// answer; password fields are never read.
class AtspiFocusInspector {
 public:
  explicit AtspiFocusInspector(AccessibilityQueue& queue) : queue_(queue) {}

  std::optional<FocusedField> focusedField() const;
  // The caret when nothing is selected.
  std::optional<std::int64_t> caretLocation() const;
  // At most `limit` units before the caret; none for a password field, a
  // search or address bar unless allowed, a selection, or a window that
  // would begin inside a surrogate pair and cannot start one unit later.
  std::optional<FieldSnapshot> layoutSnapshot(std::int64_t limit, bool allowSearchFields = false) const;
  // The same text with what one BackSpace removes in that application.
  std::optional<TextBeforeCaret> textBeforeCaret(std::int64_t limit) const;
  // The focused element's DOM classes and its name and description.
  TerminalFieldProbe focusedFieldIsTerminal() const;

 // The text from the field's start to the caret, as the bus gives it.
  struct Before {
    std::string text;
  };

 private:
  std::optional<std::pair<AtspiRef<AtspiAccessible>, Before>> focusedTextUpToCaret() const;

  AccessibilityQueue& queue_;
};

}  // namespace zandurex
