#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "AutoKeyboard/FocusedFieldValues.h"

namespace zandurex {

// The corrector's look into one of the program's own text fields (a
// practice exercise), through the widget itself rather than the
// accessibility bus: a QLineEdit (role "AXTextField", secure in password
// mode) or a QTextEdit / QPlainTextEdit ("AXTextArea"). All positions in
// UTF-16 units, as QString counts them. Main thread.
class OwnTextFieldInspector {
 public:
  using TextView = std::function<QWidget*()>;

  // By default the application's focus widget, when it is such a field.
  explicit OwnTextFieldInspector(TextView textView = {});

  std::optional<FocusedField> focusedField() const;
  std::optional<std::int64_t> caretLocation() const;
  bool canSelectRange() const;
  std::optional<FieldSnapshot> layoutSnapshot(std::int64_t limit, bool allowSearchFields = false) const;
  std::optional<std::u16string> textForPasteConfirmation(Utf16Range range, std::int64_t identity,
                                                         bool allowSearchFields) const;
  std::optional<std::pair<std::u16string, std::u16string>> textAroundCaret(std::int64_t caret,
                                                                           std::int64_t limit) const;
  std::optional<std::u16string> textLeftOfCaret(std::int64_t caret, std::int64_t limit) const;
  // Selects the range when the field is the selection's, its caret is where
  // the selection expects it, the range ends there and holds `original`.
  bool selectRange(const TextRangeSelection& selection) const;

 private:
  QWidget* view() const;

  TextView textView_;
};

}  // namespace zandurex
