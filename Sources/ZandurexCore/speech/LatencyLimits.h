#pragma once
// What the two live-phrase timings may be set to: the pause that ends a
// phrase and the ceiling on a phrase's length, each a slider range with its
// step and the way its value is written. The controls that edit them store
// nothing; their host binds them to its own settings.
#include <string>
#include <string_view>

namespace zandurex {

struct LatencyRange {
  double minimum;
  double maximum;
  double step;
  int decimals;  // of the value text

  // The value a slider over this range settles on: inside the range, on a step.
  double snapped(double value) const;
  // "1.25 s" with the unit word given, e.g. L("settings.latency.seconds").
  std::string valueText(double seconds, std::string_view unitWord) const;
};

struct LatencyLimits {
  // The pause range is the core's secretary silence range.
  LatencyRange pause{0.2, 3.0, 0.05, 2};
  LatencyRange ceiling{3.0, 30.0, 1.0, 0};

  // Read once from the core; a refused answer keeps the pause values above.
  static const LatencyLimits& shared();
};

}  // namespace zandurex
