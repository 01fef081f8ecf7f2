#pragma once
// The fifteen HUD appearance members of the dictation settings. Reading never
// refuses: a missing, mistyped or out-of-range value takes its default or is
// clamped.
#include <array>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::dictation_settings {

inline constexpr std::array<std::string_view, 3> kDraftPresentations = {"hidden", "line", "chips"};
// The first five are offered on every platform; the last three need the
// platform's own drawing.
inline constexpr std::array<std::string_view, 8> kLevelStyles = {"wave",     "bars",     "ribbon",  "dots",
                                                                 "bar",      "timeline", "spectrum", "marquee"};
inline constexpr std::size_t kPortableLevelStyleCount = 5;

inline constexpr double kMinimumHudScale = 0.75;
inline constexpr double kMaximumHudScale = 2.0;

// The appearance members read from a settings object (no object: all defaults),
// as answer members.
Json hud_appearance(const Json& settings);

// The normalised level style of an optional value ("ring" and "layers" are
// older names of "wave"; anything unknown is "bar").
std::string hud_level_style(const Json* value);

// "line", "chips" or "hidden" exactly; anything else "hidden".
std::string hud_draft_presentation(const Json* value);

}  // namespace kolvi::dictation_settings
