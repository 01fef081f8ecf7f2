#include "capture_level/CaptureLevel.h"
#include "capture_level/Percentile.h"
#include "json/Fields.h"

namespace kolvi::capture_level {

namespace {

constexpr double kWindowSeconds = 1.5;
constexpr double kFrameSeconds = 0.02;
// Loud frames of a usable microphone reach above this.
constexpr double kThresholdDecibels = -42.0;
constexpr double kLoudnessPercentile = 0.95;

}  // namespace

Json quiet_mic_check(const Json& request) {
  const Json* frames = json::member(json::require_object(request), "frameDecibels");
  if (frames == nullptr || !frames->is_array()) throw RequestRefused{};
  auto values = finite_values(frames->get_ref<const Json::array_t&>());
  if (values.empty()) return Json{{"loudnessDecibels", nullptr}, {"quiet", false}};
  const double loudness = percentile(values, kLoudnessPercentile);
  return Json{{"loudnessDecibels", loudness}, {"quiet", loudness < kThresholdDecibels}};
}

Json quiet_mic_constants() {
  return Json{{"windowSeconds", kWindowSeconds}, {"frameSeconds", kFrameSeconds}, {"thresholdDecibels", kThresholdDecibels}};
}

}  // namespace kolvi::capture_level
