#pragma once
#include <optional>

#include "json/Json.h"

namespace kolvi::update_feed {

// A moment as seconds since 1970-01-01T00:00:00Z: a JSON number as it is, or
// an ISO 8601 text "YYYY-MM-DDTHH:MM:SS[.fraction]" followed by "Z" or
// "±HH:MM". Anything else — other separators, no zone, an impossible date, a
// leap second — gives no time.
std::optional<double> seconds_from_value(const Json& value);

}  // namespace kolvi::update_feed
