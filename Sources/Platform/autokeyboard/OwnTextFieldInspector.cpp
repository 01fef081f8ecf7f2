#include "autokeyboard/OwnTextFieldInspector.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace zandurex {
namespace {

bool isField(QWidget* widget) {
  return qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr ||
         qobject_cast<QPlainTextEdit*>(widget) != nullptr;
}

QString textOf(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) return rich->toPlainText();
  return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
}

// The selection as a range; a caret is an empty one.
Utf16Range selectionOf(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    if (line->hasSelectedText()) return {line->selectionStart(), line->selectionLength()};
    return {line->cursorPosition(), 0};
  }
  auto* rich = qobject_cast<QTextEdit*>(widget);
  const QTextCursor cursor = rich ? rich->textCursor() : qobject_cast<QPlainTextEdit*>(widget)->textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void select(QWidget* widget, Utf16Range range) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->setSelection(static_cast<int>(range.location), static_cast<int>(range.length));
    return;
  }
  auto* rich = qobject_cast<QTextEdit*>(widget);
  QTextCursor cursor = rich ? rich->textCursor() : qobject_cast<QPlainTextEdit*>(widget)->textCursor();
  cursor.setPosition(static_cast<int>(range.location));
  cursor.setPosition(static_cast<int>(range.end()), QTextCursor::KeepAnchor);
  if (rich) {
    rich->setTextCursor(cursor);
  } else {
    qobject_cast<QPlainTextEdit*>(widget)->setTextCursor(cursor);
  }
}

std::u16string unitsOf(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// The units of a range; none when it does not lie wholly inside the text.
std::optional<std::u16string> codeUnits(const std::u16string& text, Utf16Range range) {
  if (range.location < 0 || range.length < 0 || range.end() > static_cast<std::int64_t>(text.size())) {
    return std::nullopt;
  }
  return text.substr(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length));
}

// The text of a range cut at the text's end; none when it starts outside.
std::optional<std::u16string> substring(const std::u16string& text, Utf16Range range) {
  if (range.location < 0 || range.location > static_cast<std::int64_t>(text.size())) return std::nullopt;
  return text.substr(static_cast<std::size_t>(range.location), static_cast<std::size_t>(std::max<std::int64_t>(range.length, 0)));
}

bool isTrailingSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isLeadingSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Whether the units are well-formed UTF-16.
bool decodesCleanly(const std::u16string& units) {
  for (std::size_t index = 0; index < units.size(); ++index) {
    if (isLeadingSurrogate(units[index])) {
      if (index + 1 >= units.size() || !isTrailingSurrogate(units[index + 1])) return false;
      ++index;
    } else if (isTrailingSurrogate(units[index])) {
      return false;
    }
  }
  return true;
}

}  // namespace

OwnTextFieldInspector::OwnTextFieldInspector(TextView textView) : textView_(std::move(textView)) {
  if (!textView_) textView_ = [] { return QApplication::focusWidget(); };
}

QWidget* OwnTextFieldInspector::view() const {
  QWidget* widget = textView_();
  return isField(widget) ? widget : nullptr;
}

std::optional<FocusedField> OwnTextFieldInspector::focusedField() const {
  QWidget* widget = view();
  if (widget == nullptr) return std::nullopt;
  FocusedField field;
  field.identity = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(widget));
  auto* line = qobject_cast<QLineEdit*>(widget);
  field.role = line ? "AXTextField" : "AXTextArea";
  field.isSecure = line != nullptr && line->echoMode() != QLineEdit::Normal;
  return field;
}

std::optional<std::int64_t> OwnTextFieldInspector::caretLocation() const {
  QWidget* widget = view();
  if (widget == nullptr) return std::nullopt;
  const auto selection = selectionOf(widget);
  if (selection.length != 0 || selection.location < 0) return std::nullopt;
  return selection.location;
}

bool OwnTextFieldInspector::canSelectRange() const {
  const auto field = focusedField();
  return field && !field->isSecure && !field->isSearchOrAddressBar;
}

std::optional<FieldSnapshot> OwnTextFieldInspector::layoutSnapshot(std::int64_t limit, bool allowSearchFields) const {
  const auto field = focusedField();
  if (!field || field->isSecure || (field->isSearchOrAddressBar && !allowSearchFields) || limit < 1) {
    return std::nullopt;
  }
  const auto caret = caretLocation();
  if (!caret) return std::nullopt;
  std::int64_t start = std::max<std::int64_t>(*caret - limit, 0);
  auto units = codeUnits(unitsOf(textOf(view())), {start, std::min(*caret, limit)});
  if (!units) return std::nullopt;
  if (start > 0 && !units->empty() && isTrailingSurrogate(units->front())) {
    units->erase(0, 1);
    ++start;
  }
  if (!decodesCleanly(*units)) return std::nullopt;
  return FieldSnapshot{*field, *caret, start, std::move(*units)};
}

std::optional<std::u16string> OwnTextFieldInspector::textForPasteConfirmation(Utf16Range range, std::int64_t identity,
                                                                              bool allowSearchFields) const {
  const auto field = focusedField();
  if (!field || field->identity != identity || field->isSecure || (field->isSearchOrAddressBar && !allowSearchFields)) {
    return std::nullopt;
  }
  const auto caret = caretLocation();
  if (!caret || *caret < range.end()) return std::nullopt;
  return codeUnits(unitsOf(textOf(view())), range);
}

std::optional<std::pair<std::u16string, std::u16string>> OwnTextFieldInspector::textAroundCaret(
    std::int64_t caret, std::int64_t limit) const {
  QWidget* widget = view();
  if (widget == nullptr) return std::nullopt;
  const auto text = unitsOf(textOf(widget));
  if (caret < 0 || limit < 1 || static_cast<std::int64_t>(text.size()) < caret) return std::nullopt;
  const std::int64_t start = std::max<std::int64_t>(caret - limit, 0);
  const auto left = substring(text, {start, caret - start});
  const auto right = substring(text, {caret, limit});
  if (!left || !right) return std::nullopt;
  return std::make_pair(*left, *right);
}

std::optional<std::u16string> OwnTextFieldInspector::textLeftOfCaret(std::int64_t caret, std::int64_t limit) const {
  const auto around = textAroundCaret(caret, limit);
  if (!around) return std::nullopt;
  return around->first;
}

bool OwnTextFieldInspector::selectRange(const TextRangeSelection& selection) const {
  const auto field = focusedField();
  if (!field || field->isSecure || field->isSearchOrAddressBar || field->identity != selection.fieldIdentity) {
    return false;
  }
  QWidget* widget = view();
  if (selectionOf(widget) != Utf16Range{selection.caret, 0}) return false;
  const auto& range = selection.range;
  if (range.location < 0 || range.end() != selection.caret) return false;
  const auto units = codeUnits(unitsOf(textOf(widget)), range);
  if (!units || *units != selection.original) return false;
  select(widget, range);
  return selectionOf(widget) == range;
}

}  // namespace zandurex
