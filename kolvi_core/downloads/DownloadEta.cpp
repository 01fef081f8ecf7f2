#include "downloads/DownloadEta.h"

#include <algorithm>
#include <cmath>

#include "json/Fields.h"

namespace kolvi::downloads {

namespace {

constexpr double kWindowSeconds = 15;
constexpr double kMinimumElapsedSeconds = 3;
constexpr double kMinimumGain = 0.001;
constexpr double kStepSeconds = 5;
constexpr double kLongestEstimateSeconds = 1800;
// Shaves the last bits off a quotient so that an exact multiple of the step
// that picked up rounding error is not pushed up to the next step.
constexpr double kRoundingSlack = 1.0 - 0x1p-50;

std::vector<ProgressSample> read_samples(const Json& object) {
  const Json* list = json::member(object, "samples");
  if (list == nullptr || !list->is_array() || list->empty()) throw RequestRefused{};
  std::vector<ProgressSample> samples;
  samples.reserve(list->size());
  for (const auto& pair : *list) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) throw RequestRefused{};
    const ProgressSample sample{pair[0].get<double>(), pair[1].get<double>()};
    if (!std::isfinite(sample.time) || !(sample.fraction >= 0 && sample.fraction <= 1)) throw RequestRefused{};
    if (!samples.empty() && !(sample.time > samples.back().time)) throw RequestRefused{};
    samples.push_back(sample);
  }
  return samples;
}

}  // namespace

std::optional<long long> remaining_seconds(const std::vector<ProgressSample>& samples) {
  const ProgressSample last = samples.back();
  // Times increase, so "older than the window" holds for a prefix of the samples.
  const auto reference = *std::partition_point(samples.begin(), samples.end(), [&](const ProgressSample& s) {
    return last.time - s.time > kWindowSeconds;
  });
  const double elapsed = last.time - reference.time;
  if (!(last.fraction > reference.fraction + kMinimumGain) || last.fraction >= 1 || elapsed < kMinimumElapsedSeconds) {
    return std::nullopt;
  }
  const double rate = (last.fraction - reference.fraction) / elapsed;
  const double remaining = (1 - last.fraction) / rate;
  const double steps = std::max(1.0, std::ceil(remaining / kStepSeconds * kRoundingSlack));
  const double estimate = kStepSeconds * steps;
  if (estimate > kLongestEstimateSeconds) return std::nullopt;
  return static_cast<long long>(estimate);
}

Json eta(const Json& request) {
  const auto seconds = remaining_seconds(read_samples(json::require_object(request)));
  return Json{{"seconds", seconds ? Json(*seconds) : Json(nullptr)}};
}

}  // namespace kolvi::downloads
