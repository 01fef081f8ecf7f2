#pragma once

#include "bridge/JSONRecord.h"

namespace zandurex {

// A rectangle in global screen points. Which way y grows depends on the
// side: the placement rules count from the bottom left of the primary
// screen, the desktop counts from its top left; flipped() converts.
struct HUDRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double maxX() const { return x + width; }
  double maxY() const { return y + height; }
  double centreX() const { return x + width * 0.5; }
  double centreY() const { return y + height * 0.5; }
  // The same rectangle counted from the other vertical side of a primary
  // screen of that height; applying it twice gives the rectangle back.
  HUDRect flipped(double primaryHeight) const { return {x, primaryHeight - y - height, width, height}; }
  friend bool operator==(const HUDRect&, const HUDRect&) = default;
};
ZANDUREX_JSON_RECORD(HUDRect, x, y, width, height)

struct HUDPoint {
  double x = 0;
  double y = 0;
  HUDPoint flipped(double primaryHeight) const { return {x, primaryHeight - y}; }
  friend bool operator==(const HUDPoint&, const HUDPoint&) = default;
};
ZANDUREX_JSON_RECORD(HUDPoint, x, y)

}  // namespace zandurex
