#pragma once
// What granting a system permission takes, and how a permission row reads,
// from the status the application reads from the system.
#include "json/Json.h"

namespace kolvi::permission {

// {"actions": […], "permissions": […]}
Json constants();

// {"action": "showSystemDialog"|"openSystemSettings"|"doNothing"}
Json action(const Json& request);

// {"state": "notAsked"|"granted"|"denied"|"needsRestart"}
Json row_state(const Json& request);

}  // namespace kolvi::permission
