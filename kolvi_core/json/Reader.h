#pragma once
#include <optional>
#include <string_view>

#include "json/Json.h"

namespace kolvi::json {

inline constexpr int kMaxNestingDepth = 127;

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// Reads one request text: NUL-terminated UTF-8 holding exactly one JSON value,
// optionally surrounded by JSON whitespace, nested at most 127 levels deep.
// Duplicate keys keep their last value. Nothing for a refused request.
std::optional<Json> read_request(const char* request);

}  // namespace kolvi::json
