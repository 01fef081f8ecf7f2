#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace zandurex {

// Knows whether speech still goes on after the dictation key was released:
// keeps up to a minute of 20 ms frame levels and lets the core decide. A plain
// value, used on the main thread.
class CaptureTailTracker {
 public:
  // The core's tail numbers, read once per process.
  struct Constants {
    double graceSeconds = 0;
    double extraMaxSeconds = 0;
    double silenceSeconds = 0;
    double frameSeconds = 0;
    double minContrastDecibels = 0;
  };
  static const Constants& constants();

  static constexpr double historySeconds = 60;

  // Throws std::invalid_argument for a rate whose frame sizes do not fit.
  explicit CaptureTailTracker(double sampleRate);

  // Mono samples at the tracker's rate, in capture order.
  void feed(std::span<const float> samples);

  // The core's verdict on the history; a refusal ends the process (the
  // request is always an object with an array).
  bool isSpeaking() const;

  // Oldest first; absent: a frame without energy.
  const std::deque<std::optional<double>>& frameDecibels() const { return frames_; }
  std::int64_t frameLength() const { return frameLength_; }
  std::int64_t maxFrames() const { return maxFrames_; }
  std::size_t pendingSamples() const { return pending_.size(); }

 private:
  std::int64_t frameLength_;
  std::int64_t maxFrames_;
  std::vector<float> pending_;
  std::deque<std::optional<double>> frames_;
};

// The tail numbers the dictation capture works with, in milliseconds.
struct CaptureTail {
  static std::chrono::milliseconds grace();
  static std::chrono::milliseconds extraMax();
  static constexpr std::chrono::milliseconds poll{50};
};

}  // namespace zandurex
