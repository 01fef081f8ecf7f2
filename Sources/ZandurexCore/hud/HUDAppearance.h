#pragma once

#include <string>

#include "bridge/JSONValue.h"
#include "hud/HUDLevelStyle.h"

namespace zandurex {

// What the user's settings show, hide, scale and colour on the panel. The
// defaults are those of the factory dictation settings.
struct HUDAppearance {
  bool showsLevel = true;
  HUDLevelStyle levelStyle = HUDLevelStyle::bar;
  bool showsModeButton = true;
  bool showsModeName = true;
  bool showsTermPreset = true;
  bool showsSecretaryPauseControl = true;
  bool showsRecordingDot = true;
  bool showsCloseButton = true;
  bool pitchColor = false;
  double scale = 1.0;
  std::string radarColor = "#FFFFFF";
  double radarGlow = 0.4;

  // From a dictation settings record as the core answers it; members that
  // are missing or of another type keep their default.
  static HUDAppearance fromSettings(const JSONValue& settings);
  friend bool operator==(const HUDAppearance&, const HUDAppearance&) = default;
};

}  // namespace zandurex
