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

  // Selects the range before a replacement over it: only in the selection's
  // field, only when the field's selection is still what the selection
  // expects (its caret, or the range itself when already selected), the range
  // ends at that caret and holds `original`. Answers whether the field shows
  // the range selected, read back a few times 5 ms apart.
  bool selectRange(const TextRangeSelection& selection) const;
  // After a replacement that did not happen: when the field still shows the
  // range selected (holding `original` when required), leaves the caret at
  // its end.
  void restoreRange(const TextRangeSelection& selection, bool requiringOriginalText) const;

 // The text from the field's start to the caret, as the bus gives it.
  struct Before {
    std::string text;
  };

 private:
  std::optional<std::pair<AtspiRef<AtspiAccessible>, Before>> focusedTextUpToCaret() const;
  // The focused element of the selection's field, when it may be selected in.
  AtspiRef<AtspiAccessible> selectableField(const TextRangeSelection& selection) const;

  AccessibilityQueue& queue_;
};

}  // namespace zandurex
