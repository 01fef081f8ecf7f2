#include "hud/HUDLevelDrawState.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

double HUDLevelDrawState::clampedLevel(double level) { return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0; }

bool HUDLevelDrawState::needsDrawing(HUDLevelStyle style, double level, const std::string& colour, bool advance,
                                     bool bandsChanged) {
  const bool colourChanged = colour_ != colour;
  const bool sameStyle = style_ == style;
  const bool sameLevel = level_ == level;
  const bool needed = colourChanged || !(advance && sameStyle && sameLevel) ||
                      (style == HUDLevelStyle::timeline && advance) || style == HUDLevelStyle::marquee ||
                      (style == HUDLevelStyle::spectrum && bandsChanged);
  if (!needed) return false;
  style_ = style;
  level_ = level;
  colour_ = colour;
  return true;
}

void HUDLevelDrawState::forget() {
  style_.reset();
  level_.reset();
  colour_.reset();
}

}  // namespace zandurex
