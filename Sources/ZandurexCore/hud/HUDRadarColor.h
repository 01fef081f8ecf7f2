#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// An sRGB colour with components 0…1 (alpha is always 1).
struct HUDRGB {
  double red = 1;
  double green = 1;
  double blue = 1;
  friend bool operator==(const HUDRGB&, const HUDRGB&) = default;
};

// The settings keep colours as "#RRGGBB". Malformed texts read as white
// and colours that cannot be written give "#FFFFFF"; nothing fails.
namespace HUDRadarColor {

HUDRGB colour(std::string_view hex);
std::string hex(const HUDRGB& colour);

}  // namespace HUDRadarColor

}  // namespace zandurex
