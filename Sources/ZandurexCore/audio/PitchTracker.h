#pragma once

#include <optional>
#include <span>
#include <vector>

namespace zandurex {

// Estimates the voice's fundamental frequency for the HUD's warm or cold tint
// (normalised square difference over 1024 samples, smoothed in the log
// domain, held through short unvoiced gaps). A plain value.
class PitchTracker {
 public:
  static constexpr double lowestHertz = 70;
  static constexpr double highestHertz = 400;
  static constexpr double coldHertz = 85;
  static constexpr double warmHertz = 300;
  static constexpr std::size_t windowSize = 1024;

  explicit PitchTracker(double sampleRate);

  // The smoothed pitch in hertz, or nothing (fewer than 1024 samples, or
  // unvoiced for more than a quarter second).
  std::optional<double> update(std::span<const float> samples);

  // 0 for a voice at 85 Hz or lower, 1 at 300 Hz or higher.
  static double warmth(double hertz);
  // 0.62 for a cold voice down to 0.02 for a warm one.
  static double hue(double warmth);

  // The raw estimate of a window of samples; exposed for the tests.
  std::optional<double> estimate(std::span<const float> samples) const;

 private:
  double sampleRate_;
  std::vector<float> recent_;
  std::optional<double> smoothedLog_;
  std::size_t unvoicedSamples_ = 0;
};

}  // namespace zandurex
