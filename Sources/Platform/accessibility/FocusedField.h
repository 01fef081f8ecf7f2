#pragma once

#include <optional>

#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// The element of another application that has the keyboard focus, wrapped
// as a field. It takes text when its role is text, entry, password text or
// web document, or it says it is editable. Tries three times, 150 ms apart,
// while the application's bridge catches up. Only on `queue`.
std::optional<FocusedTarget> focusedField(AccessibilityQueue& queue);

}  // namespace zandurex
