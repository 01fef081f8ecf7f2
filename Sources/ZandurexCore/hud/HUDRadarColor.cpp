#include "hud/HUDRadarColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zandurex::HUDRadarColor {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int channel(double component) {
  return component < 0 ? 0 : static_cast<int>(std::lround(std::min(component, 1.0) * 255));
}

}  // namespace

HUDRGB colour(std::string_view hex) {
  if (hex.size() != 7 || hex.front() != '#') return {};
  std::uint32_t value = 0;
  for (const char c : hex.substr(1)) {
    const int digit = hexDigit(c);
    if (digit < 0) return {};
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

std::string hex(const HUDRGB& colour) {
  if (!std::isfinite(colour.red) || !std::isfinite(colour.green) || !std::isfinite(colour.blue)) return "#FFFFFF";
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(colour.red), channel(colour.green), channel(colour.blue));
  return text;
}

}  // namespace zandurex::HUDRadarColor
