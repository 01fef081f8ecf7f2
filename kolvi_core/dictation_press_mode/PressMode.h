#pragma once
// Whether a dictation started by a key is hold-to-talk or hands-free, and
// whether the polled key states mean that a release event was lost.
#include <cstdint>

#include "json/Json.h"

namespace kolvi::dictation_press_mode {

// A press lasting at least this long is a hold; the poll's self-check uses the
// same span.
inline constexpr double kHoldThresholdSeconds = 0.5;
inline constexpr double kMinRecordingDuration = 0.4;
inline constexpr double kPollIntervalSeconds = 0.05;
inline constexpr std::int64_t kPollMissesToRelease = 3;
inline constexpr double kPollSelfCheckSeconds = 0.5;

// Request {"source": "hotkey"|"menu", "elapsedSeconds", "releasedAfterSeconds"
// (number or null), "modifierHeld" (boolean or null)}; answer {"mode"}.
Json press_mode(const Json& request);
// Request {"samples": [boolean…], "elapsedSeconds"}; answer {"verdict"}.
Json hold_poll(const Json& request);
Json press_constants();

}  // namespace kolvi::dictation_press_mode
