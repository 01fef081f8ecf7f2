#pragma once
// Other layout-switching programs the settings warn about.
#include "json/Json.h"

namespace kolvi::layout_fix::other_switcher {

// {"system", "running": [{"id"?, "name"?}]} -> {"name": display name or null}.
Json match(const Json& request);

}  // namespace kolvi::layout_fix::other_switcher
