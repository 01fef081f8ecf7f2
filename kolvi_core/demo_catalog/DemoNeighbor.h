#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::demo_catalog {

// The id `offset` places away from the first occurrence of `selected`, or
// nothing when `selected` is missing or the step leaves the list (no wrapping).
std::optional<std::string> neighbor_id(const std::vector<std::string>& ids, std::string_view selected,
                                       std::int64_t offset);

// {"ids", "selectedID", "offset"} → {"id": string or null}.
Json neighbor(const Json& request);

}  // namespace kolvi::demo_catalog
