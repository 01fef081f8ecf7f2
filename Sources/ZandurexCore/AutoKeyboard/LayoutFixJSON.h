#pragma once
// Writing layout-fix requests: an absent optional field is left out of the
// object, never sent as null.
#include <optional>

namespace zandurex {

template <class Json, class T>
void putPresent(Json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}

// Reads an optional member: missing or null is absent; another type throws.
template <class Json, class T>
void getPresent(const Json& json, const char* key, std::optional<T>& value) {
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) {
    value.reset();
  } else {
    value = found->template get<T>();
  }
}

}  // namespace zandurex
