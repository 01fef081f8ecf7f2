#include "audio/InputGain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/CoreConstants.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(InputGainLimits, decibels, floorDBFS, frameDivisor, activeOverNoise,
                     noisePercentile)

const InputGainLimits& InputGainLimits::current() {
  static const InputGainLimits value = [] {
    const auto limits = readCoreConstants<InputGainLimits>(kolvi_input_gain);
    if (limits.frameDivisor <= 0) throw std::logic_error("input gain: frame divisor not above 0");
    return limits;
  }();
  return value;
}

float InputGain::decibels() { return static_cast<float>(InputGainLimits::current().decibels); }

float InputGain::floorDBFS() { return static_cast<float>(InputGainLimits::current().floorDBFS); }

float InputGain::activeSpeechLevelDBFS(std::span<const float> samples, std::int64_t sampleRate) {
  const auto& limits = InputGainLimits::current();
  const auto frameLength =
      static_cast<std::size_t>(std::max<std::int64_t>(1, sampleRate / limits.frameDivisor));
  const auto meanSquare = [](std::span<const float> part) {
    float sum = 0;
    for (const float sample : part) sum += sample * sample;
    return part.empty() ? 0.0f : sum / static_cast<float>(part.size());
  };

  float level = 0;
  if (samples.size() < frameLength) {
    level = meanSquare(samples);
  } else {
    std::vector<float> energies;
    for (std::size_t at = 0; at + frameLength <= samples.size(); at += frameLength) {
      energies.push_back(meanSquare(samples.subspan(at, frameLength)));
    }
    std::vector<float> sorted = energies;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t count = sorted.size();
    const std::size_t noiseIndex = std::min(
        count * static_cast<std::size_t>(limits.noisePercentile) / 100, count - 1);
    const float threshold = sorted[noiseIndex] * static_cast<float>(limits.activeOverNoise);
    float activeSum = 0;
    std::size_t active = 0;
    for (const float energy : energies) {
      if (energy > threshold) {
        activeSum += energy;
        ++active;
      }
    }
    level = active > 0 ? activeSum / static_cast<float>(active) : sorted.back();
  }
  return 10.0f * std::log10(std::max(level, 1e-18f));
}

bool InputGain::shouldAttenuate(std::span<const float> samples) {
  return !samples.empty() && activeSpeechLevelDBFS(samples, 16000) > floorDBFS();
}

std::vector<float> InputGain::attenuated(std::vector<float> samples) {
  return shouldAttenuate(samples) ? apply(samples) : samples;
}

std::vector<float> InputGain::apply(std::span<const float> samples) {
  const float factor = std::pow(10.0f, -decibels() / 20.0f);
  std::vector<float> out(samples.begin(), samples.end());
  for (float& sample : out) sample *= factor;
  return out;
}

}  // namespace zandurex
