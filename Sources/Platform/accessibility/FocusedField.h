#pragma once

#include <functional>
#include <optional>

#include "concurrency/MainQueue.h"

#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// The element of another application that has the keyboard focus, wrapped
// as a field. It takes text when its role is text, entry, password text,
// web document or terminal, or it says it is editable. Tries `attempts` times, 150 ms
// apart, while the application's bridge catches up. Only on `queue`.
std::optional<FocusedTarget> focusedField(AccessibilityQueue& queue, int attempts = 3);

// The same from the main thread: looked up on `queue`, answered on `main`.
void findFocusedField(MainQueue& main, AccessibilityQueue& queue, int attempts,
                      std::function<void(std::optional<FocusedTarget>)> answer);

}  // namespace zandurex
