#include "audio_fade/FadeRules.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::audio_fade {

namespace {

std::int64_t required_integer(const Json& object, std::string_view key) {
  const auto field = json::strict_optional<std::int64_t>(object, key);
  if (!field.has_value()) throw RequestRefused{};
  return field.value;
}

}  // namespace

Json attenuated_volume(const Json& request) {
  const Json& object = json::require_object(request);
  const double original = json::require_number(object, "originalVolume");
  const auto percent = std::clamp<std::int64_t>(required_integer(object, "attenuationPercent"), 0, 100);
  return Json{{"targetVolume", original * (1.0 - static_cast<double>(percent) / 100.0)}};
}

Json fade_steps(const Json& request) {
  const Json& object = json::require_object(request);
  const double start = json::require_number(object, "startVolume");
  const double target = json::require_number(object, "targetVolume");
  const auto count = std::max<std::int64_t>(required_integer(object, "stepCount"), 1);
  if (count > kMaximumStepCount) throw RequestRefused{};

  Json steps = Json::array();
  for (std::int64_t i = 1; i < count; ++i) {
    steps.push_back(start + (static_cast<double>(i) / static_cast<double>(count)) * (target - start));
  }
  // The last step lands exactly on the target, whatever the rounding above.
  steps.push_back(target);
  return Json{{"steps", std::move(steps)}};
}

}  // namespace kolvi::audio_fade
