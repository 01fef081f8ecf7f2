#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zandurex {

// The input gain stage's numbers, read from the core once per process.
struct InputGainLimits {
  double decibels = 0;         // attenuation applied
  double floorDBFS = 0;        // active-speech level above which it applies
  std::int64_t frameDivisor = 0;  // a frame is the sample rate ÷ this
  double activeOverNoise = 0;  // energy ratio over the noise that marks speech
  std::int64_t noisePercentile = 0;

  // A refused or undecodable answer, or a frame divisor of 0, is a broken
  // installation and ends the process at the first use.
  static const InputGainLimits& current();
};

// Turns loud dictation input down before recognition. Pure functions; any
// thread.
class InputGain {
 public:
  InputGain() = delete;

  static float decibels();
  static float floorDBFS();

  // The mean energy of the frames that stand out of the noise, in dBFS.
  static float activeSpeechLevelDBFS(std::span<const float> samples, std::int64_t sampleRate);

  // Not empty and louder than the floor at 16 kHz.
  static bool shouldAttenuate(std::span<const float> samples);

  // The samples with the gain applied when they should be attenuated.
  static std::vector<float> attenuated(std::vector<float> samples);

  // Every sample times 10^(−decibels ÷ 20).
  static std::vector<float> apply(std::span<const float> samples);
};

}  // namespace zandurex
