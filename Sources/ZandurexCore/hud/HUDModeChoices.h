#pragma once

#include <string>
#include <vector>

#include "hud/HUDControlGroup.h"

namespace zandurex {

// The session-mode button and its menu.
namespace HUDModeChoices {

// Plain and translated, without the current mode; a prompt session is
// never started from the panel.
std::vector<HUDSessionMode> menu(HUDSessionMode current);
// The secretary panel names plain and translated its own way.
std::string labelKey(HUDSessionMode mode, HUDPanelMode panel);
// Name of the mode's icon ("mic", "globe", "sparkles").
std::string symbol(HUDSessionMode mode);
// The listening key of a mode switched to without one.
std::string listeningKey(HUDSessionMode mode);

}  // namespace HUDModeChoices

}  // namespace zandurex
