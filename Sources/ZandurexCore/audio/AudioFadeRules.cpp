#include "audio/AudioFadeRules.h"

#include <optional>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct AttenuatedVolumeRequest {
  double originalVolume = 0;
  std::int64_t attenuationPercent = 0;
};
ZANDUREX_JSON_RECORD(AttenuatedVolumeRequest, originalVolume, attenuationPercent)

struct AttenuatedVolumeResponse {
  double targetVolume = 0;
};
ZANDUREX_JSON_RECORD(AttenuatedVolumeResponse, targetVolume)

struct FadeStepsRequest {
  double startVolume = 0;
  double targetVolume = 0;
  std::int64_t stepCount = 0;
};
ZANDUREX_JSON_RECORD(FadeStepsRequest, startVolume, targetVolume, stepCount)

struct FadeStepsResponse {
  std::vector<double> steps;
};
ZANDUREX_JSON_RECORD(FadeStepsResponse, steps)

}  // namespace

float AudioFadeRules::attenuatedVolume(float original, std::int64_t percent) {
  try {
    const auto answer = CoreBridge::call<std::optional<AttenuatedVolumeResponse>>(
        kolvi_audio_attenuated_volume, AttenuatedVolumeRequest{original, percent});
    if (answer) return static_cast<float>(answer->targetVolume);
  } catch (const std::exception&) {
    // A refused rule means no attenuation.
  }
  return original;
}

std::vector<float> AudioFadeRules::fadeSteps(float start, float target, std::int64_t count) {
  try {
    const auto answer = CoreBridge::call<std::optional<FadeStepsResponse>>(
        kolvi_audio_fade_steps, FadeStepsRequest{start, target, count});
    if (answer) return std::vector<float>(answer->steps.begin(), answer->steps.end());
  } catch (const std::exception&) {
    // A refused rule means one step straight to the target.
  }
  return {target};
}

}  // namespace zandurex
