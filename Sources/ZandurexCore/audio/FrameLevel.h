#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zandurex {

// The level of one frame in dBFS: 10 × log10 of the mean square of its
// samples, summed in 64-bit; absent for exact silence or a NaN sample.
std::optional<double> frameLevelDecibels(std::span<const float> frame);

// Frames of frameSeconds in samples: max(1, sampleRate × frameSeconds
// truncated). A product that is not finite or does not fit 64 bits is a
// programming error (std::invalid_argument).
std::int64_t samplesPerFrame(double sampleRate, double frameSeconds);

// max(1, seconds ÷ frameSeconds rounded half away from zero), same failure.
std::int64_t framesIn(double seconds, double frameSeconds);

}  // namespace zandurex
