#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "concurrency/MainQueue.h"
#include "desktop/FrontmostApplication.h"
#include "insertion/TextTarget.h"

namespace zandurex {

class AccessibilityQueue;

// Where the user was when a dictation started: the application instance
// that was frontmost, its focused window and, when asked, the element that
// had the keyboard focus in it. Later stages test it against the live focus.
struct DictationFieldTarget {
  FrontmostApplication app;
  std::optional<unsigned long> window;
  std::shared_ptr<TextTarget> field;
  std::optional<std::string> role;

  // Reads the target of `app` on the accessibility queue; `done` gets it on
  // the main thread. Never fails: missing parts stay empty. When the window
  // is found but its focused element not yet, looks twice more, 75 ms apart
  // (a stop request ends the looks). `readField` false reads no element.
  static void capture(MainQueue& main, AccessibilityQueue& queue, FrontmostApplication app, bool readField,
                      std::stop_token stop, std::function<void(DictationFieldTarget)> done);

  // Whether the same instance is frontmost with the same window; true
  // without a remembered window. Blocks: on the accessibility queue.
  bool isWindowCurrent() const;
  // Whether the remembered field still has the focus in the same window.
  // Blocks: on `queue`.
  bool isCurrent(AccessibilityQueue& queue) const;
};

}  // namespace zandurex
