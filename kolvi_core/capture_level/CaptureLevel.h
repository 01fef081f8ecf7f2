#pragma once
// The numbers and decisions around a captured microphone: the HUD's smoothed
// level, whether speech goes on after the key was released, whether the
// microphone is too quiet, and the input gain stage's limits. Levels are in
// decibels relative to full scale; times in seconds.
#include "json/Json.h"

namespace kolvi::capture_level {

// Request {"rms", "smoothed", "minimumDecibels", "maximumDecibels"}; answer
// {"level", "maximumDecibels", "minimumDecibels"}. Called once per audio block.
Json audio_level(const Json& request);
Json audio_level_constants();

// Request {"frames": [decibels…]}, oldest first; answer {"speaking"}. Called
// every 50 ms after release over the rolling frame history.
Json capture_tail_is_speaking(const Json& request);
Json capture_tail_constants();

// Request {"frameDecibels": [decibels…]}; answer {"loudnessDecibels", "quiet"}.
Json quiet_mic_check(const Json& request);
Json quiet_mic_constants();

Json input_gain();

}  // namespace kolvi::capture_level
