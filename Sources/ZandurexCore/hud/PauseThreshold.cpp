#include "hud/PauseThreshold.h"

#include <algorithm>
#include <cmath>

#include "hud/HUDLimits.h"

namespace zandurex {

double snappedPauseThreshold(double seconds) {
  const HUDLimits& limits = HUDLimits::shared();
  if (!std::isfinite(seconds)) return limits.minimumPauseSeconds;
  const double snapped = limits.pauseStepSeconds * std::round(seconds / limits.pauseStepSeconds);
  return std::clamp(snapped, limits.minimumPauseSeconds, limits.maximumPauseSeconds);
}

}  // namespace zandurex
