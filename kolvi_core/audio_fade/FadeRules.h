#pragma once
// The lowered output volume while dictating and the steps of a fade to it and
// back. Volumes are on the output device's scale and are not clamped.
#include <cstdint>

#include "json/Json.h"

namespace kolvi::audio_fade {

// One number per step is answered; longer fades are refused rather than built.
inline constexpr std::int64_t kMaximumStepCount = 1000;

// Request {"originalVolume", "attenuationPercent" (integer)}; answer {"targetVolume"}.
Json attenuated_volume(const Json& request);
// Request {"startVolume", "targetVolume", "stepCount" (integer)}; answer {"steps"}.
Json fade_steps(const Json& request);

}  // namespace kolvi::audio_fade
