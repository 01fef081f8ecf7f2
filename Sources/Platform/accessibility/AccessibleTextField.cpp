#include "accessibility/AccessibleTextField.h"

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleTree.h"
#include "accessibility/TextChangeListener.h"
#include "accessibility/TextOffsets.h"
#include "dictation/EndInsertSelection.h"

namespace zandurex {

namespace {

// The user's selection in code points; a caret is an empty one.
struct Span {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

std::optional<Span> selectionOf(AtspiText* text) {
  GError* error = nullptr;
  const int selections = atspi_text_get_n_selections(text, &error);
  if (error == nullptr && selections > 0) {
    AtspiRange* range = atspi_text_get_selection(text, 0, &error);
    if (error == nullptr && range != nullptr && range->end_offset > range->start_offset) {
      const Span span{range->start_offset, range->end_offset};
      g_free(range);
      return span;
    }
    if (range != nullptr) g_free(range);
  }
  forget(error);
  const int caret = atspi_text_get_caret_offset(text, &error);
  const bool failed = error != nullptr || caret < 0;
  forget(error);
  if (failed) return std::nullopt;
  return Span{caret, caret};
}

void select(AtspiText* text, Span span) {
  GError* error = nullptr;
  if (span.end > span.start) {
    atspi_text_set_selection(text, 0, int(span.start), int(span.end), &error);
  } else {
    atspi_text_set_caret_offset(text, int(span.start), &error);
  }
  forget(error);
}

}  // namespace

AccessibleTextField::AccessibleTextField(AccessibilityQueue& queue, AtspiRef<AtspiAccessible> element)
    : queue_(queue), element_(element.release()) {}

AccessibleTextField::~AccessibleTextField() {
  queue_.post([element = element_] { g_object_unref(element); });
}

bool AccessibleTextField::isSame(const TextTarget& other) const {
  const auto* field = dynamic_cast<const AccessibleTextField*>(&other);
  return field != nullptr && sameElement(element_, field->element_);
}

std::optional<std::string> AccessibleTextField::text() const {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  if (!iface) return std::nullopt;
  GError* error = nullptr;
  const int count = atspi_text_get_character_count(iface.get(), &error);
  if (error != nullptr || count < 0) {
    forget(error);
    return std::nullopt;
  }
  gchar* content = atspi_text_get_text(iface.get(), 0, count, &error);
  const bool failed = error != nullptr || content == nullptr;
  forget(error);
  if (failed) return std::nullopt;
  std::string result(content);
  g_free(content);
  return result;
}

std::optional<std::int64_t> AccessibleTextField::characterCount() const {
  const auto content = text();
  if (!content) return std::nullopt;
  return utf16Length(*content);
}

std::optional<std::int64_t> AccessibleTextField::caretOffset() const {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  if (!iface) return std::nullopt;
  GError* error = nullptr;
  const int caret = atspi_text_get_caret_offset(iface.get(), &error);
  const bool failed = error != nullptr || caret < 0;
  forget(error);
  if (failed) return std::nullopt;
  const auto content = text();
  if (!content) return std::nullopt;
  return utf16OffsetOfCodePoint(*content, caret);
}

std::unique_ptr<TextChangeObservation> AccessibleTextField::observeChanges(std::function<void()> onChange) {
  return std::make_unique<TextChangeListener>(queue_, element_, std::move(onChange));
}

bool AccessibleTextField::insertAtEndKeepingSelection(const std::string& inserted) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  const AtspiRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(element_));
  const auto before = text();
  if (!iface || !editable || !before) return false;
  const auto saved = selectionOf(iface.get());
  if (!saved) return false;
  const std::int64_t oldLength = utf16Length(*before);
  const std::int64_t insertedLength = utf16Length(inserted);
  // The end as the bus counts it; the text's length goes in bytes, as the
  // toolkits' bridges read it.
  const std::int64_t end = codePointOffsetOfUtf16(*before, oldLength);
  GError* error = nullptr;
  const bool written =
      atspi_editable_text_insert_text(editable.get(), int(end), inserted.c_str(), int(inserted.size()), &error) &&
      error == nullptr;
  forget(error);
  const auto after = text();
  const bool ok = written && after && utf16Length(*after) == oldLength + insertedLength;
  Span restore = *saved;
  if (ok) {
    const TextSelection user{utf16OffsetOfCodePoint(*before, saved->start),
                             utf16OffsetOfCodePoint(*before, saved->end) - utf16OffsetOfCodePoint(*before, saved->start)};
    if (const auto moved = selectionAfterEndInsert(user, oldLength, insertedLength)) {
      const std::int64_t start = codePointOffsetOfUtf16(*after, moved->start);
      restore = {start, codePointOffsetOfUtf16(*after, moved->start + moved->length)};
    }
  }
  select(iface.get(), restore);
  return ok;
}

bool AccessibleTextField::restoreFocus() {
  const AtspiRef<AtspiComponent> component(atspi_accessible_get_component_iface(element_));
  if (!component) return false;
  GError* error = nullptr;
  const bool took = atspi_component_grab_focus(component.get(), &error) && error == nullptr;
  forget(error);
  return took;
}

}  // namespace zandurex
