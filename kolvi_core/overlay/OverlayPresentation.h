#pragma once
// How each floating surface is shown when the system may or may not let the
// application draw above other applications.
#include "json/Json.h"

namespace kolvi::overlay {

// {"floatingOnly", "ordinaryDialogs", "presentations", "surfaces"}
Json surfaces();

// {surface: "floating"|"ownWindow"|"trayOnly"} for the measured facts.
Json presentations(const Json& request);

}  // namespace kolvi::overlay
