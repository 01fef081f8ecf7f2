#pragma once

#include <optional>
#include <string>

#include "hud/HUDLevelStyle.h"

namespace zandurex {

// Remembers what the level indicator drew last, so that a sample that
// changes nothing costs no drawing.
class HUDLevelDrawState {
 public:
  // 0…1; anything else is clamped and a non-finite level reads 0.
  static double clampedLevel(double level);

  // Whether this update must draw; when it must, it becomes the last
  // drawing. advance is set for live samples and cleared for restyling.
  // Timeline and marquee move on every live sample; the spectrum redraws
  // when its bands changed.
  bool needsDrawing(HUDLevelStyle style, double level, const std::string& colour, bool advance, bool bandsChanged);
  void forget();

 private:
  std::optional<HUDLevelStyle> style_;
  std::optional<double> level_;
  std::optional<std::string> colour_;
};

}  // namespace zandurex
