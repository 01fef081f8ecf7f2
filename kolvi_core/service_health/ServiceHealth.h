#pragma once
// The exported service-health rules over a pillar state sent by the caller.
#include "json/Json.h"

namespace kolvi::service_health {

// {"ladder", "outcomes", "patternTwoWindow", "quietReset"}
Json constants();

// The permission object for the request's "state" at "at".
Json permission(const Json& request);

// {"permission", "state"} after recording the request's "outcome".
Json record(const Json& request);

}  // namespace kolvi::service_health
