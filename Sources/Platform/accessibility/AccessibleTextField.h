#pragma once

#include <atspi/atspi.h>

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
                                  public EndInsertingTextTarget,
                                  public FocusRestorableTextTarget {
 public:
  AccessibleTextField(AccessibilityQueue& queue, AtspiRef<AtspiAccessible> element);
  ~AccessibleTextField() override;  // lets go of the element on the queue

  bool isSame(const TextTarget& other) const override;
  std::optional<std::int64_t> characterCount() const override;
  std::optional<std::int64_t> caretOffset() const override;
  // From the main thread; `onChange` runs there (see TextChangeListener).
  std::unique_ptr<TextChangeObservation> observeChanges(std::function<void()> onChange) override;
  bool insertAtEndKeepingSelection(const std::string& text) override;
  // The toolkit also raises the field's window when it is not active.
  bool restoreFocus() override;

  // The whole text as UTF-8; none when the field gives none.
  std::optional<std::string> text() const;

 private:
  AccessibilityQueue& queue_;
  AtspiAccessible* element_;
};

}  // namespace zandurex
