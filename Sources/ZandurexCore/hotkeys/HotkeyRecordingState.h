#pragma once

#include <atomic>

namespace zandurex {

// How many key recorders record now. The count changes on the main thread;
// key and trigger code on other threads read only `isRecording`.
class HotkeyRecordingState {
 public:
  HotkeyRecordingState() = delete;

  static void begin() { recording_.store(++activeCount_ > 0, std::memory_order_release); }
  static void end() { recording_.store(--activeCount_ > 0, std::memory_order_release); }
  static int activeCount() { return activeCount_; }
  static bool isRecording() { return recording_.load(std::memory_order_acquire); }

 private:
  static inline int activeCount_ = 0;
  static inline std::atomic<bool> recording_ = false;
};

}  // namespace zandurex
