#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "concurrency/MainQueue.h"

namespace zandurex {

// Nothing tells the application when the user switches accessibility on
// after it started, and the keyboard taps need it: the watcher polls on the
// main thread and, each time the answer turns to granted, writes a journal
// line and calls back, so the taps are made again. Main thread.
class AccessibilityGrantWatcher {
 public:
  // `log` takes a journal line.
  AccessibilityGrantWatcher(MainQueue& queue, std::function<void(std::string)> log)
      : queue_(queue), log_(std::move(log)) {}
  ~AccessibilityGrantWatcher();
  AccessibilityGrantWatcher(const AccessibilityGrantWatcher&) = delete;
  AccessibilityGrantWatcher& operator=(const AccessibilityGrantWatcher&) = delete;

  // A grant already there now calls nothing; a second start replaces the first.
  void start(std::chrono::milliseconds interval, std::function<bool()> isGranted, std::function<void()> onGranted);

 private:
  void schedule();
  void poll();

  MainQueue& queue_;
  std::function<void(std::string)> log_;
  std::optional<TimerId> timer_;
  std::chrono::milliseconds interval_{0};
  bool wasGranted_ = false;
  std::function<bool()> isGranted_ = [] { return false; };
  std::function<void()> onGranted_ = [] {};
};

}  // namespace zandurex
