#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "audio/InputDeviceInfo.h"

namespace zandurex {

// Watches one capture's samples for the first sound: the first sample that is
// not exactly zero. A plain value, used on the main thread.
class MicrophoneWait {
 public:
  // How long the recording indicator may hold back its appearance.
  static constexpr std::chrono::milliseconds patience{500};

  // True exactly once in the life of the value: for the first block holding
  // a non-zero sample (NaN counts as sound, negative zero does not).
  bool feed(std::span<const float> samples);

  bool hasHeardSound() const { return hasHeardSound_; }

  // Unicode whitespace runs become one space; the ends are trimmed.
  static std::string cleanedDeviceName(std::string_view name);

 private:
  bool hasHeardSound_ = false;
};

// The recording indicator as the microphone wait sees it.
class ListeningIndicator {
 public:
  virtual ~ListeningIndicator() = default;
  // Switches from waiting for the microphone to listening.
  virtual void markListening() = 0;
};

// One dictation's wait for its microphone: which device was opened and when
// the key was pressed (monotonic seconds). Main thread only.
struct MicrophoneWaitSession {
  std::optional<InputDeviceInfo> device;
  double pressedAt = 0;
  bool isActive = true;

  // Once per session, and only with a device: tells the indicator and writes
  // the delay to the journal.
  void heardFirstSound(ListeningIndicator& indicator, std::string_view who, double now);
};

}  // namespace zandurex
