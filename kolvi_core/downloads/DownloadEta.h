#pragma once
#include <optional>
#include <vector>

#include "json/Json.h"

namespace kolvi::downloads {

// One progress sample: seconds (any origin) and the completed fraction in [0, 1].
struct ProgressSample {
  double time;
  double fraction;
};

// Remaining seconds in whole steps of 5 (at least 5, at most 1800) estimated
// over the last 15 seconds of samples, or nothing when the window is shorter
// than 3 seconds, progress barely moved, or the download is complete.
// `samples` is non-empty and ordered by strictly increasing time.
std::optional<long long> remaining_seconds(const std::vector<ProgressSample>& samples);

// {"samples": [[time, fraction]…]} → {"seconds": integer or null}.
Json eta(const Json& request);

}  // namespace kolvi::downloads
