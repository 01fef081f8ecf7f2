#pragma once
// The message the dictation panel shows when recognition fails.
#include "json/Json.h"

namespace kolvi::recognition_failure {

// {"messageKey": key or null} for the request's "reason".
Json message(const Json& request);

// {"reasons": ["loadFailed", "cancelled"]}
Json reasons();

}  // namespace kolvi::recognition_failure
