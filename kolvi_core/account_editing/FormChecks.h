#pragma once
#include <cstddef>
#include <string_view>

#include "json/Json.h"

namespace kolvi::account_editing {

inline constexpr std::size_t kMinPasswordCharacters = 8;
inline constexpr std::size_t kMaxPasswordCharacters = 128;

// `text` without Unicode White_Space characters at either end.
std::string_view trim_white_space(std::string_view text);

// Unicode scalar values in valid UTF-8 text.
std::size_t character_count(std::string_view text);

// "name" action: {"value"} → {"name": trimmed} or {"error": "emptyName"}.
Json name(const Json& object);

// "password" action: {"current", "new", "confirmation"} → {"valid": true} or
// the first failing check's refusal.
Json password(const Json& object);

}  // namespace kolvi::account_editing
