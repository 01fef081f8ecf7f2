#include "accessibility/AccessibleTextField.h"

#include <sstream>

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleSelection.h"
#include "accessibility/AccessibleTree.h"
#include "accessibility/BusDeadline.h"
#include "accessibility/BusText.h"
#include "accessibility/TextChangeListener.h"
#include "accessibility/TextOffsets.h"
#include "desktop/ApplicationWindows.h"
#include "desktop/FrontmostApplication.h"
#include "insertion/EmptyField.h"

namespace zandurex {

namespace {

// Puts the selection (UTF-16 units of `text`) back; a caret when it is empty.
void select(AtspiText* iface, const BusText& text, TextSelection selection) {
  const std::int64_t start = text.toBus(selection.start);
  const std::int64_t end = text.toBus(selection.start + selection.length);
  GError* error = nullptr;
  if (end > start) {
    atspi_text_set_selection(iface, 0, int(start), int(end), &error);
  } else {
    atspi_text_set_caret_offset(iface, int(start), &error);
  }
  forget(error);
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) found.push_back(word);
  return found;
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
  auto content = busTextOf(element_);
  if (!content) return std::nullopt;
  return std::move(content->utf8);
}

std::optional<std::int64_t> AccessibleTextField::characterCount() const {
  const auto content = busTextOf(element_);
  if (!content) return std::nullopt;
  return content->utf16Length();
}

std::optional<std::int64_t> AccessibleTextField::caretOffset() const {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  if (!iface) return std::nullopt;
  GError* error = nullptr;
  const int caret = atspi_text_get_caret_offset(iface.get(), &error);
  const bool failed = error != nullptr || caret < 0;
  forget(error);
  if (failed) return std::nullopt;
  const auto content = busTextOf(element_);
  if (!content) return std::nullopt;
  return content->toUtf16(caret);
}

std::optional<TextSelection> AccessibleTextField::selectedRange() const {
  return AccessibleSelection::selectedRange(element_);
}

std::optional<std::string> AccessibleTextField::character(std::int64_t beforeUtf16Offset) const {
  if (beforeUtf16Offset <= 0) return std::nullopt;
  const auto content = busTextOf(element_);
  if (!content || content->utf16Length() < beforeUtf16Offset) return std::nullopt;
  // An offset between the two units of an emoji still names the emoji,
  // never half of it.
  const std::string_view found = codePointAtUtf16(content->utf8, beforeUtf16Offset - 1);
  if (found.empty()) return std::nullopt;
  return std::string(found);
}

std::unique_ptr<TextChangeObservation> AccessibleTextField::observeChanges(std::function<void()> onChange) {
  return std::make_unique<TextChangeListener>(queue_, element_, std::move(onChange));
}

bool AccessibleTextField::append(const std::string& added) {
  const AtspiRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(element_));
  const auto before = text();
  if (!editable || !before) return false;
  const std::string value = *before + added;
  GError* error = nullptr;
  const bool written = atspi_editable_text_set_text_contents(editable.get(), value.c_str(), &error) && error == nullptr;
  forget(error);
  return written;
}

bool AccessibleTextField::moveCaretToEnd() {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  const auto content = busTextOf(element_);
  if (!iface || !content) return false;
  const std::int64_t end = content->utf16Length();
  GError* error = nullptr;
  const bool moved = atspi_text_set_caret_offset(iface.get(), int(content->toBus(end)), &error) && error == nullptr;
  forget(error);
  return moved && AccessibleSelection::selectedRange(element_, *content) == TextSelection{end, 0};
}

bool AccessibleTextField::insertAtEndKeepingSelection(const std::string& inserted) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element_));
  const AtspiRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(element_));
  const auto before = busTextOf(element_);
  if (!iface || !editable || !before) return false;
  const auto saved = AccessibleSelection::selectedRange(element_, *before);
  if (!saved) return false;
  const std::int64_t oldLength = before->utf16Length();
  const std::int64_t insertedLength = utf16Length(inserted);
  const std::int64_t end = before->toBus(oldLength);
  GError* error = nullptr;
  const bool written = atspi_editable_text_insert_text(editable.get(), int(end), inserted.c_str(),
                                                       int(before->insertLength(inserted)), &error) &&
                       error == nullptr;
  forget(error);
  const auto after = busTextOf(element_);
  const bool ok = written && after && after->utf16Length() == oldLength + insertedLength;
  TextSelection restore = *saved;
  if (ok) restore = selectionAfterEndInsert(*saved, oldLength, insertedLength).value_or(*saved);
  select(iface.get(), after.value_or(*before), restore);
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

bool AccessibleTextField::isFocusedField(std::int32_t pid, std::optional<double> deadline) const {
  // A password field has the focus: nothing typed or dictated goes there.
  if (queue_.passwordFocused()) return false;
  const auto frontmost = frontmostApplication();
  if (!frontmost || frontmost->pid != pid) return false;
  const BusDeadline bound(deadline);
  if (!bound.open()) return false;
  const AtspiRef<AtspiAccessible> focused = queue_.focus().current();
  if (!focused || processIdOf(focused.get()) != pid || !sameElement(focused.get(), element_)) return false;
  const AtspiRole role = roleOf(element_);
  return role != ATSPI_ROLE_INVALID && role != ATSPI_ROLE_PASSWORD_TEXT;
}

bool AccessibleTextField::isEmptyForDictation(const std::string& value, std::optional<double> deadline) const {
  const auto attribute = [this, deadline](const char* name) -> std::optional<std::string> {
    const BusDeadline bound(deadline);
    if (!bound.open()) return std::nullopt;
    return objectAttribute(element_, name);
  };
  const EmptyFieldReads reads{
      [&] { return attribute("placeholder-text"); },
      [this]() -> std::optional<std::string> {
        const auto pid = processIdOf(element_);
        return pid ? applicationIdentifier(*pid) : std::nullopt;
      },
      // A web page's element names its classes as its DOM does.
      [&]() -> std::optional<std::vector<std::string>> {
        const auto classes = attribute("class");
        if (!classes) return std::nullopt;
        return words(*classes);
      }};
  return zandurex::isEmptyForDictation(value, reads);
}

}  // namespace zandurex
