#pragma once
// Generated test signals.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

#include "audio/OwnedPCMBlock.h"

namespace zandurex::test {

inline std::vector<float> sine(double hertz, double rate, std::size_t count,
                               double amplitude = 1.0) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
  }
  return samples;
}

// A block of interleaved 32-bit float frames.
inline OwnedPCMBlock floatBlock(const std::vector<float>& interleaved, std::uint32_t channels,
                                double rate) {
  OwnedPCMBlock block;
  block.format = {PcmSampleFormat::float32, true, channels, rate};
  block.frameCount = static_cast<std::uint32_t>(interleaved.size() / channels);
  block.buffers.push_back({channels, std::vector<std::byte>(interleaved.size() * sizeof(float))});
  std::memcpy(block.buffers[0].bytes.data(), interleaved.data(), interleaved.size() * sizeof(float));
  return block;
}

// The frequency of the strongest zero-crossing rate: rising crossings per second.
inline double crossingHertz(const std::vector<float>& samples, double rate) {
  std::size_t rising = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) ++rising;
  }
  return static_cast<double>(rising) * rate / static_cast<double>(samples.size());
}

inline double rms(const std::vector<float>& samples) {
  double sum = 0;
  for (const float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace zandurex::test
