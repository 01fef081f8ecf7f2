#pragma once
// Whether the settings footer has room for the brand lockup with its tagline
// beside the link to the maker's page.
#include "json/Json.h"

namespace kolvi::brand_footer {

// {"isExpanded": bool} for the request's four widths.
Json tagline(const Json& request);

}  // namespace kolvi::brand_footer
