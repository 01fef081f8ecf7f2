#include <algorithm>
#include <cmath>

#include "capture_level/CaptureLevel.h"
#include "json/Fields.h"

namespace kolvi::capture_level {

namespace {

// The meter rises quickly and falls slowly, so short syllables still show.
constexpr double kAttack = 0.6;
constexpr double kRelease = 0.15;
constexpr double kDefaultMinimumDecibels = -60.0;
constexpr double kDefaultMaximumDecibels = 0.0;

double number_or_zero(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  return value != nullptr && value->is_number() ? value->get<double>() : 0.0;
}

}  // namespace

Json audio_level(const Json& request) {
  const Json& object = json::require_object(request);
  const double rms = std::clamp(number_or_zero(object, "rms"), 0.0, 1.0);
  const double smoothed = number_or_zero(object, "smoothed");
  const Json* minimumMember = json::member(object, "minimumDecibels");
  const Json* maximumMember = json::member(object, "maximumDecibels");

  double minimum = kDefaultMinimumDecibels;
  double maximum = kDefaultMaximumDecibels;
  if (minimumMember != nullptr && minimumMember->is_number() && maximumMember != nullptr &&
      maximumMember->is_number() && minimumMember->get<double>() < maximumMember->get<double>()) {
    minimum = minimumMember->get<double>();
    maximum = maximumMember->get<double>();
  }

  const double decibels = rms > 0 ? 20.0 * std::log10(rms) : minimum;
  const double target = std::clamp((decibels - minimum) / (maximum - minimum), 0.0, 1.0);
  const double factor = target > smoothed ? kAttack : kRelease;
  return Json{{"level", smoothed + (target - smoothed) * factor}, {"maximumDecibels", maximum}, {"minimumDecibels", minimum}};
}

Json audio_level_constants() {
  return Json{{"attack", kAttack},
              {"release", kRelease},
              {"defaultMinimumDecibels", kDefaultMinimumDecibels},
              {"defaultMaximumDecibels", kDefaultMaximumDecibels}};
}

}  // namespace kolvi::capture_level
