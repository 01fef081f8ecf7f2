#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <optional>
#include <string>

#include "accessibility/AtspiRef.h"
#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// A text field of another application over its accessibility element, with
// offsets in UTF-16 units (the bus counts code points). Every question and
// write blocks: run them on `queue`, which must outlive the field. Any bus
// error is the negative answer.
class AccessibleTextField final : public InspectableTextTarget,
                                  public PrecedingTextReadingTarget,
                                  public AppendableTextTarget,
                                  public CaretToEndTextTarget,
                                  public EndInsertingTextTarget,
                                  public FocusRestorableTextTarget {
 public:
  AccessibleTextField(AccessibilityQueue& queue, AtspiRef<AtspiAccessible> element);
  ~AccessibleTextField() override;  // lets go of the element on the queue

  bool isSame(const TextTarget& other) const override;
  std::optional<std::int64_t> characterCount() const override;
  std::optional<std::int64_t> caretOffset() const override;
  std::optional<TextSelection> selectedRange() const override;
  std::optional<std::string> character(std::int64_t beforeUtf16Offset) const override;
  // From the main thread; `onChange` runs there (see TextChangeListener).
  std::unique_ptr<TextChangeObservation> observeChanges(std::function<void()> onChange) override;
  bool append(const std::string& text) override;
  bool moveCaretToEnd() override;
  bool insertAtEndKeepingSelection(const std::string& text) override;
  // The toolkit also raises the field's window when it is not active.
  bool restoreFocus() override;

  // The whole text as UTF-8; none when the field gives none.
  std::optional<std::string> text() const;

  // Whether this field has the keyboard focus in the frontmost application,
  // process `pid`, and is no password field. False once `deadline` (boot
  // clock seconds) has passed; the bus reads are bounded by it.
  bool isFocusedField(std::int32_t pid, std::optional<double> deadline) const;
  // Whether the field, whose text the caller read as `value`, counts as
  // empty for a dictation (see isEmptyForDictation in insertion/EmptyField.h);
  // each read of the field is bounded by `deadline`.
  bool isEmptyForDictation(const std::string& value, std::optional<double> deadline) const;

 private:
  AccessibilityQueue& queue_;
  AtspiAccessible* element_;
};

}  // namespace zandurex
