#include "app/AlertPlacement.h"

#include <cmath>

namespace zandurex {

HUDPoint AlertPlacement::centeredOrigin(double windowWidth, double windowHeight, const HUDRect& rect) {
  return {std::round(rect.centreX() - windowWidth / 2), std::round(rect.centreY() - windowHeight / 2)};
}

}  // namespace zandurex
