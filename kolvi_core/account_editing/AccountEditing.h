#pragma once
#include "json/Json.h"

namespace kolvi::account_editing {

// {"action": "message"|"name"|"password"|"response", …the action's fields}.
// Refusals of the input or of the service come back as {"error": name}.
Json edit(const Json& request);

}  // namespace kolvi::account_editing
