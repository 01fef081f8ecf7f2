#include "accessibility/AtspiFocusInspector.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>
#include <utility>
#include <string>

#include "AutoKeyboard/Utf16Text.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleTree.h"
#include "accessibility/TextOffsets.h"

namespace zandurex {
namespace {

constexpr int kAncestorLimit = 6;
constexpr int kConfirmAttempts = 20;
constexpr auto kConfirmPause = std::chrono::milliseconds(5);

std::optional<std::string> stringOf(gchar* value, GError*& error) {
  const bool failed = error != nullptr || value == nullptr;
  forget(error);
  if (failed) {
    g_free(value);
    return std::nullopt;
  }
  std::string text(value);
  g_free(value);
  return text;
}

bool insideToolbar(AtspiAccessible* element) {
  AtspiRef<AtspiAccessible> current = retained(element);
  for (int level = 0; level < kAncestorLimit && current; ++level) {
    GError* error = nullptr;
    AtspiRef<AtspiAccessible> parent(atspi_accessible_get_parent(current.get(), &error));
    forget(error);
    if (!parent) return false;
    if (roleOf(parent.get()) == ATSPI_ROLE_TOOL_BAR) return true;
    current = std::move(parent);
  }
  return false;
}

// The element's role under the names the corrector's rules use.
std::optional<std::string> roleName(AtspiAccessible* element, AtspiRole role) {
  switch (role) {
    case ATSPI_ROLE_PASSWORD_TEXT:
      return "AXSecureTextField";
    case ATSPI_ROLE_ENTRY:
      return "AXTextField";
    case ATSPI_ROLE_COMBO_BOX:
      return "AXComboBox";
    case ATSPI_ROLE_TEXT:
      return hasState(element, ATSPI_STATE_SINGLE_LINE) ? "AXTextField" : "AXTextArea";
    case ATSPI_ROLE_TERMINAL:
    case ATSPI_ROLE_DOCUMENT_TEXT:
    case ATSPI_ROLE_DOCUMENT_WEB:
      return "AXTextArea";
    default:
      return std::nullopt;
  }
}

std::int64_t identityOf(AtspiAccessible* element) {
  const AtspiObject& object = element->parent;
  const std::string bus = object.app != nullptr && object.app->bus_name != nullptr ? object.app->bus_name : "";
  const std::string path = object.path != nullptr ? object.path : "";
  return static_cast<std::int64_t>(std::hash<std::string>{}(bus + "\n" + path));
}

FocusedField describe(AtspiAccessible* element) {
  const AtspiRole role = roleOf(element);
  FocusedField field;
  field.identity = identityOf(element);
  field.role = roleName(element, role);
  field.isSecure = role == ATSPI_ROLE_PASSWORD_TEXT;
  field.isSearchOrAddressBar =
      (field.role == "AXTextField" || field.role == "AXComboBox") && insideToolbar(element);
  return field;
}

using Before = AtspiFocusInspector::Before;

std::optional<Before> textUpToCaret(AtspiAccessible* element) {
  const AtspiRef<AtspiText> text(atspi_accessible_get_text_iface(element));
  if (!text) return std::nullopt;
  GError* error = nullptr;
  const int selections = atspi_text_get_n_selections(text.get(), &error);
  forget(error);
  if (selections > 0) {
    AtspiRange* range = atspi_text_get_selection(text.get(), 0, &error);
    const bool selected = error == nullptr && range != nullptr && range->end_offset > range->start_offset;
    forget(error);
    g_free(range);
    if (selected) return std::nullopt;
  }
  const int caret = atspi_text_get_caret_offset(text.get(), &error);
  if (error != nullptr || caret < 0) {
    forget(error);
    return std::nullopt;
  }
  if (caret == 0) return Before{};
  auto content = stringOf(atspi_text_get_text(text.get(), 0, caret, &error), error);
  if (!content) return std::nullopt;
  return Before{std::move(*content)};
}

// The selection (a caret is an empty one) in UTF-16 units, with the field's
// whole text.
struct FieldSelection {
  Utf16Range range;
  std::u16string text;
  std::string utf8;
};

std::optional<FieldSelection> selectionIn(AtspiText* text) {
  GError* error = nullptr;
  const int count = atspi_text_get_character_count(text, &error);
  if (error != nullptr || count < 0) {
    forget(error);
    return std::nullopt;
  }
  auto content = stringOf(atspi_text_get_text(text, 0, count, &error), error);
  if (!content) return std::nullopt;
  int start = -1;
  int end = -1;
  const int selections = atspi_text_get_n_selections(text, &error);
  forget(error);
  if (selections > 0) {
    AtspiRange* range = atspi_text_get_selection(text, 0, &error);
    if (error == nullptr && range != nullptr && range->end_offset > range->start_offset) {
      start = range->start_offset;
      end = range->end_offset;
    }
    forget(error);
    g_free(range);
  }
  if (start < 0) {
    start = end = atspi_text_get_caret_offset(text, &error);
    if (error != nullptr || start < 0) {
      forget(error);
      return std::nullopt;
    }
  }
  const auto from = utf16OffsetOfCodePoint(*content, start);
  return FieldSelection{{from, utf16OffsetOfCodePoint(*content, end) - from}, utf16Text(*content), std::move(*content)};
}

bool rangeHolds(const FieldSelection& field, Utf16Range range, const std::u16string& original) {
  return range.location >= 0 && range.end() <= static_cast<std::int64_t>(field.text.size()) &&
         field.text.compare(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length),
                            original) == 0;
}

std::string toolkitOf(AtspiAccessible* element) {
  GError* error = nullptr;
  const auto name = stringOf(atspi_accessible_get_toolkit_name(element, &error), error);
  return name.value_or("");
}

}  // namespace

std::optional<FocusedField> AtspiFocusInspector::focusedField() const {
  const auto element = queue_.focus().current();
  if (!element) return std::nullopt;
  return describe(element.get());
}

std::optional<std::int64_t> AtspiFocusInspector::caretLocation() const {
  const auto before = focusedTextUpToCaret();
  if (!before) return std::nullopt;
  return utf16Length(before->second.text);
}

std::optional<std::pair<AtspiRef<AtspiAccessible>, AtspiFocusInspector::Before>>
AtspiFocusInspector::focusedTextUpToCaret() const {
  // The remembered focus may be an element of a window that has gone since
  // (the bus still calls it focused, but it has no caret): look again once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto element = queue_.focus().current();
    if (!element) return std::nullopt;
    if (auto before = textUpToCaret(element.get())) return std::make_pair(std::move(element), std::move(*before));
    queue_.focus().clear();
  }
  return std::nullopt;
}

std::optional<FieldSnapshot> AtspiFocusInspector::layoutSnapshot(std::int64_t limit, bool allowSearchFields) const {
  if (limit < 1) return std::nullopt;
  const auto found = focusedTextUpToCaret();
  if (!found) return std::nullopt;
  const FocusedField field = describe(found->first.get());
  if (field.isSecure || (field.isSearchOrAddressBar && !allowSearchFields)) return std::nullopt;
  const std::u16string units = utf16Text(found->second.text);
  const auto caret = static_cast<std::int64_t>(units.size());
  std::int64_t start = std::max<std::int64_t>(caret - limit, 0);
  if (start > 0 && units[start] >= 0xDC00 && units[start] <= 0xDFFF) ++start;
  return FieldSnapshot{field, caret, start, units.substr(static_cast<std::size_t>(start))};
}

std::optional<TextBeforeCaret> AtspiFocusInspector::textBeforeCaret(std::int64_t limit) const {
  const auto snapshot = layoutSnapshot(limit);
  if (!snapshot) return std::nullopt;
  const auto element = queue_.focus().current();
  if (!element) return std::nullopt;
  return TextBeforeCaret{snapshot->text, deletionUnitOfToolkit(toolkitOf(element.get()))};
}

TerminalFieldProbe AtspiFocusInspector::focusedFieldIsTerminal() const {
  const auto element = queue_.focus().current();
  if (!element) return TerminalFieldProbe::unreadable();
  TerminalFieldProbe probe;
  GError* error = nullptr;
  for (auto label : {stringOf(atspi_accessible_get_description(element.get(), &error), error),
                     stringOf(atspi_accessible_get_name(element.get(), &error), error)}) {
    if (label && !label->empty()) probe.labels.push_back(*label);
  }
  GHashTable* attributes = atspi_accessible_get_attributes(element.get(), &error);
  forget(error);
  if (attributes != nullptr) {
    if (const auto* classes = static_cast<const gchar*>(g_hash_table_lookup(attributes, "class"))) {
      std::vector<std::string> list;
      std::string current;
      for (const char* c = classes;; ++c) {
        if (*c == ' ' || *c == '\0') {
          if (!current.empty()) list.push_back(std::exchange(current, {}));
          if (*c == '\0') break;
        } else {
          current.push_back(*c);
        }
      }
      probe.classList = std::move(list);
    }
    g_hash_table_unref(attributes);
  }
  return probe;
}

AtspiRef<AtspiAccessible> AtspiFocusInspector::selectableField(const TextRangeSelection& selection) const {
  // As for reading: the remembered focus may be stale, so look again once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto element = queue_.focus().current();
    if (!element) return nullptr;
    const FocusedField field = describe(element.get());
    if (field.identity != selection.fieldIdentity) {
      queue_.focus().clear();
      continue;
    }
    if (field.isSecure || (field.isSearchOrAddressBar && !selection.allowSearchFields)) return nullptr;
    return element;
  }
  return nullptr;
}

bool AtspiFocusInspector::selectRange(const TextRangeSelection& selection) const {
  const auto element = selectableField(selection);
  if (!element) return false;
  const AtspiRef<AtspiText> text(atspi_accessible_get_text_iface(element.get()));
  if (!text) return false;
  const auto field = selectionIn(text.get());
  const Utf16Range expected = selection.alreadySelected ? selection.range : Utf16Range{selection.caret, 0};
  if (!field || field->range != expected) return false;
  const auto& range = selection.range;
  if (range.location < 0 || range.length < 0 || range.end() != selection.caret) return false;
  if (range.length == 0) return selection.original.empty();
  if (!rangeHolds(*field, range, selection.original)) return false;
  if (selection.alreadySelected) return true;
  GError* error = nullptr;
  const auto start = codePointOffsetOfUtf16(field->utf8, range.location);
  const auto end = codePointOffsetOfUtf16(field->utf8, range.end());
  // A field without a selection has none to change: it takes a new one.
  bool written = atspi_text_add_selection(text.get(), static_cast<int>(start), static_cast<int>(end), &error);
  forget(error);
  if (!written) written = atspi_text_set_selection(text.get(), 0, static_cast<int>(start), static_cast<int>(end), &error);
  forget(error);
  if (!written) return false;
  // Some toolkits apply the selection a moment later.
  for (int attempt = 0; attempt < kConfirmAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kConfirmPause);
    const auto now = selectionIn(text.get());
    if (!now || !rangeHolds(*now, range, selection.original)) return false;
    if (now->range == range) return true;
    if (now->range != Utf16Range{selection.caret, 0}) return false;
  }
  return false;
}

void AtspiFocusInspector::restoreRange(const TextRangeSelection& selection, bool requiringOriginalText) const {
  if (selection.range.length < 1 || selection.alreadySelected) return;
  const auto element = selectableField(selection);
  if (!element) return;
  const AtspiRef<AtspiText> text(atspi_accessible_get_text_iface(element.get()));
  if (!text) return;
  const auto field = selectionIn(text.get());
  if (!field || field->range != selection.range) return;
  if (requiringOriginalText && !rangeHolds(*field, selection.range, selection.original)) return;
  GError* error = nullptr;
  atspi_text_set_caret_offset(text.get(), static_cast<int>(codePointOffsetOfUtf16(field->utf8, selection.range.end())),
                              &error);
  forget(error);
}

}  // namespace zandurex
