#include "capture_level/Percentile.h"

#include <algorithm>
#include <cmath>

namespace kolvi::capture_level {

bool is_finite_number(const Json& entry) { return entry.is_number() && std::isfinite(entry.get<double>()); }

std::vector<double> finite_values(const Json::array_t& entries) {
  std::vector<double> values;
  values.reserve(entries.size());
  for (const auto& entry : entries) {
    if (is_finite_number(entry)) values.push_back(entry.get<double>());
  }
  return values;
}

double percentile(std::span<double> values, double fraction) {
  const double position = static_cast<double>(values.size() - 1) * fraction;
  const auto low = static_cast<std::size_t>(std::floor(position));
  const auto high = static_cast<std::size_t>(std::ceil(position));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(low), values.end());
  const double lowValue = values[low];
  if (high == low) return lowValue;
  // Everything after the selected element is at least as large, so the next
  // value in order is the smallest of them.
  const double highValue = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(low) + 1, values.end());
  return lowValue + (highValue - lowValue) * (position - static_cast<double>(low));
}

}  // namespace kolvi::capture_level
