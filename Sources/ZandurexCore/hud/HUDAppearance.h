#pragma once

#include <string>

#include "bridge/JSONValue.h"
#include "hud/HUDDraftPresentation.h"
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
  HUDDraftPresentation draftPresentation = HUDDraftPresentation::hidden;
  std::string chipBackgroundColor = "#000000";
  double chipBackgroundOpacity = 0.75;

  // From a dictation settings record as the core answers it; members that
  // are missing, of another type or naming no known case keep their default.
  // A missing mode-name flag follows the mode-button flag of the same record.
  static HUDAppearance fromSettings(const JSONValue& settings);
  friend bool operator==(const HUDAppearance&, const HUDAppearance&) = default;
};

// True when the two differ in more than the radar colour and glow: such a
// change drops the width the user dragged the panel to.
bool differsBeyondColours(const HUDAppearance& before, const HUDAppearance& after);

}  // namespace zandurex
