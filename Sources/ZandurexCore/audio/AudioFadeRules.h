#pragma once

#include <cstdint>
#include <vector>

namespace zandurex {

// The core's two fade rules. Any thread; a refusal falls back to no fade.
class AudioFadeRules {
 public:
  AudioFadeRules() = delete;

  // The original volume lowered by the percent; the original on a refusal.
  static float attenuatedVolume(float original, std::int64_t percent);

  // The volumes of a ramp after each step, the last exactly the target;
  // [target] on a refusal.
  static std::vector<float> fadeSteps(float start, float target, std::int64_t count);
};

}  // namespace zandurex
