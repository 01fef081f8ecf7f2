#pragma once
// Elapsed times in whole seconds written in one of three shapes: "compact"
// (1:05), "padded" (01:05) and "timestamp" (00:01:05).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::elapsed {

// The text, or nothing for an unknown shape. Negative seconds show as zero.
std::optional<std::string> render(std::int64_t seconds, std::string_view shape);

// {"text": …} for the request's "seconds" and "shape" (default "padded").
Json text(const Json& request);

// {"shapes": ["compact", "padded", "timestamp"]}
Json shapes();

}  // namespace kolvi::elapsed
