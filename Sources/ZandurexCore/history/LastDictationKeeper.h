#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "history/LastDictation.h"

namespace zandurex {

// A session's audio as the keeper holds it: 16-bit samples.
struct CapturedAudio {
  std::vector<std::int16_t> samples;
  double sampleRate = 16000;
  bool overflowed = false;
  std::vector<float> floatSamples() const;
};

// Keeps the running dictation's audio (16 kHz, quantised to 16 bits) and the
// recent finished dictations for problem reports. Main thread.
class LastDictationKeeper {
 public:
  // Ten minutes of session audio; past that the session's audio is dropped.
  static constexpr std::size_t defaultSessionLimit = 16000 * 600;
  static constexpr std::size_t recentLimit = 3;

  explicit LastDictationKeeper(std::size_t sessionLimit = defaultSessionLimit) : sessionLimit_(sessionLimit) {}

  void beginSession();
  void append(std::span<const float> block);
  CapturedAudio peekSession() const;
  CapturedAudio takeSession();
  void dropSession();
  std::vector<float> sessionFloatSamples(std::size_t from) const;
  bool sessionOverflowed() const { return overflowed_; }

  // Newest first, at most recentLimit.
  void remember(LastDictation dictation);
  const std::deque<LastDictation>& recent() const { return recent_; }

  // The samples after the keeper's 16-bit quantisation.
  static std::vector<float> roundTrip(std::span<const float> samples);

 private:
  std::size_t sessionLimit_;
  std::vector<std::int16_t> session_;
  bool overflowed_ = false;
  std::deque<LastDictation> recent_;
};

}  // namespace zandurex
