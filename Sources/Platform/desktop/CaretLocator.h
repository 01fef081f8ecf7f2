#pragma once

#include <optional>

#include "hud/HUDRect.h"

namespace zandurex {

// The caret rectangle of the focused text field of the application the
// user works in, through the accessibility bus, in desktop coordinates (top
// left). None when no field has the focus, it gives no caret offset, or its
// characters have no extents on screen. Blocks for at most about a second.
std::optional<HUDRect> caretBounds();

}  // namespace zandurex
