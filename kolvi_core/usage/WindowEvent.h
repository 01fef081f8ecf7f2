#pragma once
// Turns one closed aggregation window (five activity buckets and the counting
// maps) into the "usage.window" event and says whether it held anything.
#include "json/Json.h"

namespace kolvi::usage {

// Answer: {"event": the event object, "isEmpty": bool}.
Json window_event(const Json& request);

}  // namespace kolvi::usage
