#pragma once

#include "hud/HUDRect.h"

namespace zandurex {

// Where a window of the given size sits centred in a rectangle, in whole
// points (halves away from zero).
struct AlertPlacement {
  static HUDPoint centeredOrigin(double windowWidth, double windowHeight, const HUDRect& rect);
};

}  // namespace zandurex
