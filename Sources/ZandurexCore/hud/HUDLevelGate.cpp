#include "hud/HUDLevelGate.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

bool HUDLevelGate::admits(double instant) {
  if (last_ && instant - *last_ < kMinimumInterval) return false;
  last_ = instant;
  return true;
}

std::optional<double> pitchHue(std::optional<double> pitchHz) {
  if (!pitchHz || !std::isfinite(*pitchHz) || *pitchHz <= 0) return std::nullopt;
  const double x = std::log(*pitchHz / 85) / std::log(300.0 / 85);
  return x >= 0 ? 0.62 - 0.6 * std::min(x, 1.0) : 0.62;
}

}  // namespace zandurex
