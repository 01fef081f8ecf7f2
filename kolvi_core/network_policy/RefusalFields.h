#pragma once
#include "json/Json.h"

namespace kolvi::network_policy {

// {"request": a request name} → {"fields": the fields of the service's error
// body that hold the refusal code, in order of precedence}. Every name gets a
// list.
Json refusal_fields(const Json& request);

}  // namespace kolvi::network_policy
