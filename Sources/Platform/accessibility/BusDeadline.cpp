#include "accessibility/BusDeadline.h"

#include <atspi/atspi.h>

#include <algorithm>
#include <cmath>

#include "accessibility/AccessibilityQueue.h"
#include "concurrency/Clocks.h"

namespace zandurex {

BusDeadline::BusDeadline(std::optional<double> deadline) {
  if (!deadline) return;
  const double left = *deadline - Clocks::bootSeconds();
  open_ = left > 0;
  if (!open_) return;
  // Whole milliseconds, at least one; a day bounds an absurd deadline.
  const double milliseconds = std::clamp(std::ceil(left * 1000), 1.0, 86'400'000.0);
  atspi_set_timeout(int(milliseconds), AccessibilityQueue::kTimeoutMilliseconds);
  bounded_ = true;
}

BusDeadline::~BusDeadline() {
  if (bounded_) atspi_set_timeout(AccessibilityQueue::kTimeoutMilliseconds, AccessibilityQueue::kTimeoutMilliseconds);
}

}  // namespace zandurex
