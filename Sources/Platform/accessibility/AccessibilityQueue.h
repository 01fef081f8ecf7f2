#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "accessibility/FocusCache.h"
#include "accessibility/MenuCommand.h"

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace zandurex {

// The one serial queue of every accessibility call of the application: its
// own thread, connected to the accessibility bus, running posted tasks one at
// a time in order and receiving the bus's focus events between them. Calls on
// it wait at most 0.5 s for an application to answer. Never the UI thread.
class AccessibilityQueue {
 public:
  // How long a call waits for an application before it gives up.
  static constexpr int kTimeoutMilliseconds = 500;

  AccessibilityQueue();
  ~AccessibilityQueue();  // runs the tasks posted so far, then stops; later posts are dropped

  AccessibilityQueue(const AccessibilityQueue&) = delete;
  AccessibilityQueue& operator=(const AccessibilityQueue&) = delete;

  // Any thread.
  void post(std::function<void()> task);

  // Whether the keyboard focus is on a password field, as the last focus
  // event or lookup saw it. Any thread; never blocks.
  bool passwordFocused() const { return focus_.passwordFocused(); }

  // The focus as the bus reported it. Only on the queue.
  FocusCache& focus() { return focus_; }
  // The Copy and Paste menu items found so far. Only on the queue.
  MenuItems& menuItems() { return menuItems_; }

 private:
  void run();

  GMainContext* context_;
  GMainLoop* loop_;
  FocusCache focus_;
  MenuItems menuItems_;
  std::atomic<bool> closed_{false};
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace zandurex
