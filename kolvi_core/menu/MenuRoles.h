#pragma once
// The rows of the menu-bar menu: which roles appear, in which order, and the
// fixed label key of every role that has one.
#include "json/Json.h"

namespace kolvi::menu {

// {"hunt"?: hunt answer, "roles": [role…]} for the request's feature flags.
Json roles(const Json& request);

// {"base": [role…], "labelKeys": {role: key}}
Json lists();

}  // namespace kolvi::menu
