#include "hotkeys/HotkeyRecordingState.h"

#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

void HotkeyRecordingState::change(int count) {
  const int old = activeCount_;
  activeCount_ = count;
  // Stored first: taps on other threads must see it before any center changes.
  recording_.store(count > 0, std::memory_order_release);
  if (old == 0 && count > 0) HotkeyCenter::suspendEveryCenter();
  if (old > 0 && count == 0) HotkeyCenter::resumeEveryCenter();
}

}  // namespace zandurex
