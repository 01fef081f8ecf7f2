#pragma once

#include <optional>
#include <string_view>

namespace zandurex {

enum class HUDLevelStyle { wave, bars, ribbon, dots, bar, timeline, spectrum, marquee };

inline constexpr HUDLevelStyle kHUDLevelStyles[] = {
    HUDLevelStyle::wave, HUDLevelStyle::bars,     HUDLevelStyle::ribbon,   HUDLevelStyle::dots,
    HUDLevelStyle::bar,  HUDLevelStyle::timeline, HUDLevelStyle::spectrum, HUDLevelStyle::marquee};

struct HUDSize {
  double width = 0;
  double height = 0;
};

// The style's size at scale 1, in points.
HUDSize baseSize(HUDLevelStyle style);
std::string_view name(HUDLevelStyle style);
std::optional<HUDLevelStyle> levelStyleNamed(std::string_view name);

}  // namespace zandurex
