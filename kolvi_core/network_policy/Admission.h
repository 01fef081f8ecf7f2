#pragma once
#include "json/Json.h"

namespace kolvi::network_policy {

// {"purpose", "statisticsConsent", "reportConsent"} → {"allowed", "reason"}.
// Only the JSON value true grants a consent; an unknown purpose is refused
// inside the answer.
Json admission(const Json& request);

}  // namespace kolvi::network_policy
