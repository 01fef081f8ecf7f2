#pragma once

#include <optional>

#include "hud/HUDRect.h"

namespace zandurex {

// The frame of the window the user works in, from the window manager's
// _NET_ACTIVE_WINDOW, with its decorations (_NET_FRAME_EXTENTS), in desktop
// coordinates (top left). None without a window manager that names one.
std::optional<HUDRect> focusedWindowFrame();

}  // namespace zandurex
