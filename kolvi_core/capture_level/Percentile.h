#pragma once
// Percentiles of a list of levels, interpolated linearly between the values at
// the floor and the ceiling of position (n − 1) × fraction.
#include <span>
#include <vector>

#include "json/Json.h"

namespace kolvi::capture_level {

// The finite numbers of a JSON array, in order; other entries are skipped.
std::vector<double> finite_values(const Json::array_t& entries);

bool is_finite_number(const Json& entry);

// Reorders `values` (partial selection, no copy); `values` must not be empty.
double percentile(std::span<double> values, double fraction);

}  // namespace kolvi::capture_level
