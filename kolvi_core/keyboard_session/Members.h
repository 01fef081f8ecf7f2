#pragma once
// Lenient member readers of the session's own records and of host replies:
// a missing member, a non-object or a value of another type reads as nothing.
#include <optional>
#include <string>
#include <string_view>

#include "json/Fields.h"

namespace kolvi::keyboard_session {

using json::member;

inline std::optional<std::string> string_member(const Json& object, std::string_view key) {
  const Json* value = member(object, key);
  return value && value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

}  // namespace kolvi::keyboard_session
