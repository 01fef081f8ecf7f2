#pragma once
// The accumulator of window sessions: places a new piece after the text so
// far and reports where it stands. Positions and lengths count UTF-16 units,
// the application's unit of string length.
#include "json/Json.h"

namespace kolvi::text {

// Short form ("stateTextLength" given): answers the separator and the new
// segment. Long form (whole "state" given): answers the new state.
Json transcript_accumulator_append(const Json& request);

}  // namespace kolvi::text
