#pragma once

#include <atomic>

namespace zandurex {

// How many key recorders record now. The count changes on the main thread;
// key and trigger code on other threads read only `isRecording`. While it is
// above zero every hotkey center is suspended.
class HotkeyRecordingState {
 public:
  HotkeyRecordingState() = delete;

  static void begin() { change(activeCount_ + 1); }
  static void end() { change(activeCount_ - 1); }
  static int activeCount() { return activeCount_; }
  static bool isRecording() { return recording_.load(std::memory_order_acquire); }

 private:
  static void change(int count);

  static inline int activeCount_ = 0;
  static inline std::atomic<bool> recording_ = false;
};

}  // namespace zandurex
