#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zandurex {

// Measures the first 1.5 s of speech of one dictation and asks the core once
// whether the microphone is too quiet. A plain value, used on the main thread.
class QuietMicCheck {
 public:
  struct Verdict {
    bool quiet = false;
    std::optional<double> loudnessDecibels;  // absent when no frame had energy

    bool operator==(const Verdict&) const = default;
  };

  // Throws std::invalid_argument for a rate whose frame sizes do not fit.
  explicit QuietMicCheck(double sampleRate);

  // From now on samples are measured (no effect once the check is done).
  void speechStarted();

  // The verdict on the block that completes the window, once per check;
  // samples beyond the window and every later block are ignored. A refusal
  // of the core ends the process (the request is always valid).
  std::optional<Verdict> feed(std::span<const float> samples);

  std::int64_t frameLength() const { return frameLength_; }
  std::int64_t framesNeeded() const { return framesNeeded_; }
  const std::vector<std::optional<double>>& frameDecibels() const { return frameDecibels_; }
  std::size_t pendingSamples() const { return pending_.size(); }

 private:
  std::int64_t frameLength_;
  std::int64_t framesNeeded_;
  bool listening_ = false;
  bool finished_ = false;
  std::vector<float> pending_;
  std::vector<std::optional<double>> frameDecibels_;
};

}  // namespace zandurex
