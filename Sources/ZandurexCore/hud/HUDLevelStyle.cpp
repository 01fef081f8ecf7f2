#include "hud/HUDLevelStyle.h"

#include <array>
#include <utility>

namespace zandurex {

namespace {

struct StyleRow {
  HUDLevelStyle style;
  std::string_view name;
  HUDSize size;
};

constexpr std::array<StyleRow, 8> kRows{{
    {HUDLevelStyle::wave, "wave", {84, 24}},
    {HUDLevelStyle::bars, "bars", {64, 24}},
    {HUDLevelStyle::ribbon, "ribbon", {84, 24}},
    {HUDLevelStyle::dots, "dots", {72, 24}},
    {HUDLevelStyle::bar, "bar", {44, 6}},
    {HUDLevelStyle::timeline, "timeline", {84, 24}},
    {HUDLevelStyle::spectrum, "spectrum", {64, 24}},
    {HUDLevelStyle::marquee, "marquee", {84, 24}},
}};

const StyleRow& row(HUDLevelStyle style) { return kRows[static_cast<std::size_t>(style)]; }

}  // namespace

HUDSize baseSize(HUDLevelStyle style) { return row(style).size; }

std::string_view name(HUDLevelStyle style) { return row(style).name; }

std::optional<HUDLevelStyle> levelStyleNamed(std::string_view name) {
  for (const StyleRow& candidate : kRows) {
    if (candidate.name == name) return candidate.style;
  }
  return std::nullopt;
}

}  // namespace zandurex
