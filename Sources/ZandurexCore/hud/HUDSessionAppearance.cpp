#include "hud/HUDSessionAppearance.h"

namespace zandurex {

HUDSessionAppearance::Resolution HUDSessionAppearance::resolve(std::optional<HUDAppearance>& sessionAppearance,
                                                              const std::function<HUDAppearance()>& currentSettings,
                                                              DictationPressMode pressMode) {
  if (!sessionAppearance) sessionAppearance = currentSettings();
  bool drops = false;
  // An undecided session may still become either; it settles nothing.
  if (pressMode != DictationPressMode::undecided) {
    drops = lastResolved_ && *lastResolved_ != pressMode;
    lastResolved_ = pressMode;
  }
  return {*sessionAppearance,
          pressMode == DictationPressMode::secretary ? HUDPanelMode::secretary : HUDPanelMode::dictation, drops};
}

}  // namespace zandurex
