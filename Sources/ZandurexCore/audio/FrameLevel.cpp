#include "audio/FrameLevel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zandurex {

namespace {

std::int64_t checkedCount(double value) {
  // 2^63 itself does not fit.
  if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0) {
    throw std::invalid_argument("audio frame count out of range");
  }
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(value));
}

}  // namespace

std::optional<double> frameLevelDecibels(std::span<const float> frame) {
  if (frame.empty()) return std::nullopt;
  double sum = 0;
  for (const float sample : frame) {
    const double wide = sample;
    sum += wide * wide;
  }
  const double meanSquare = sum / static_cast<double>(frame.size());
  if (!(meanSquare > 0)) return std::nullopt;
  return 10.0 * std::log10(meanSquare);
}

std::int64_t samplesPerFrame(double sampleRate, double frameSeconds) {
  return checkedCount(std::trunc(sampleRate * frameSeconds));
}

std::int64_t framesIn(double seconds, double frameSeconds) {
  return checkedCount(std::round(seconds / frameSeconds));
}

}  // namespace zandurex
