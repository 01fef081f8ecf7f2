#pragma once

#include <atspi/atspi.h>

#include <functional>
#include <memory>

#include "accessibility/AtspiRef.h"
#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// Tells of every change of one element's text or caret, as the bus reports
// them. Made on the main thread; the bus listener is registered and removed
// on the accessibility queue, and `onChange` runs on the main thread (the Qt
// event loop's) until the observation is released. Changes made before the
// registration reached the bus are not told.
class TextChangeListener final : public TextChangeObservation {
 public:
  TextChangeListener(AccessibilityQueue& queue, AtspiAccessible* element, std::function<void()> onChange);
  ~TextChangeListener() override;

  TextChangeListener(const TextChangeListener&) = delete;
  TextChangeListener& operator=(const TextChangeListener&) = delete;

 private:
  struct State;

  AccessibilityQueue& queue_;
  std::shared_ptr<State> state_;
};

}  // namespace zandurex
