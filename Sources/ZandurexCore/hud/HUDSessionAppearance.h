#pragma once

#include <functional>
#include <optional>

#include "dictation/DictationPressMode.h"
#include "hud/HUDAppearance.h"
#include "hud/HUDControlGroup.h"

namespace zandurex {

// The dictation controller's side of the panel's looks: one appearance per
// session, taken from the settings when the session first asks, so edits
// made while it records show with the next session. Main thread.
class HUDSessionAppearance {
 public:
  struct Resolution {
    HUDAppearance appearance;
    // The secretary panel for a secretary session, else the dictation panel.
    HUDPanelMode panel;
    // The press mode changed since the last resolved session: the panel
    // returns to its automatic width.
    bool dropsUserWidth;
  };

  // sessionAppearance is the session's frozen value, filled on the first
  // call from the current (clamped) settings.
  Resolution resolve(std::optional<HUDAppearance>& sessionAppearance,
                     const std::function<HUDAppearance()>& currentSettings, DictationPressMode pressMode);

 private:
  std::optional<DictationPressMode> lastResolved_;
};

}  // namespace zandurex
