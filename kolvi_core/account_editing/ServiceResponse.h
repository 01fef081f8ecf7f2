#pragma once
#include "json/Json.h"

namespace kolvi::account_editing {

// "response" action: {"endpoint", "status", "body"} → what the account
// service's answer means for the screen. Only "updateUser", "profileSurvey",
// "changePassword", "emailPreferencesGet" and "emailPreferencesSet" are read;
// other endpoints are refused. A body without the expected fields is
// {"error": "unavailable"}.
Json response(const Json& object);

}  // namespace kolvi::account_editing
