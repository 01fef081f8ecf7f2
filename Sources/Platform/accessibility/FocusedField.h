#pragma once

#include <functional>
#include <optional>
#include <string>

#include "concurrency/MainQueue.h"

#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// The element of another application that has the keyboard focus, wrapped
// as a field. It takes text when its role is text, entry, password text,
// web document or terminal, or it says it is editable. One look: only on
// `queue`. When none is found, `log` (called right there) gets why.
std::optional<FocusedTarget> focusedField(AccessibilityQueue& queue,
                                          const std::function<void(const std::string&)>& log = {});

// The same from the main thread, looked up on `queue` and answered on
// `main`: up to `attempts` looks 150 ms apart, while the application's
// bridge catches up. Why a look found nothing, a success after a retry and
// a failure of every look are written to `log` when one is given.
using FocusedFieldAnswer = std::function<void(std::optional<FocusedTarget>)>;
void findFocusedField(MainQueue& main, AccessibilityQueue& queue, int attempts, FocusedFieldAnswer answer,
                      std::function<void(const std::string&)> log = {});

}  // namespace zandurex
