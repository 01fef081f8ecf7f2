#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kolvi::update_feed {

// A version: one non-negative component per dot-separated part, in order.
using Version = std::vector<std::int64_t>;

// Reads "1.10.0" as 1, 10, 0. Every part must be one or more ASCII digits whose
// value fits a signed 64-bit integer (leading zeros allowed); anything else —
// an empty part, a sign, a letter, a space, an overflow — is no version.
std::optional<Version> parse_version(std::string_view text);

}  // namespace kolvi::update_feed
