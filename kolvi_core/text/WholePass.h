#pragma once
// At the end of a dictation: whether to recognise the whole recorded audio
// once more, and which text wins afterwards.
#include "json/Json.h"

namespace kolvi::text {

// Longest recording that still gets a second whole-audio pass.
inline constexpr double kWholePassMaximumAudioSeconds = 60;
// Time allowed for the optional pass, and for the pass that is the only source.
inline constexpr double kWholePassDeadlineSeconds = 3;
inline constexpr double kFallbackPassDeadlineSeconds = 10;

Json whole_pass_plan(const Json& request);
Json whole_pass_pick(const Json& request);

}  // namespace kolvi::text
