#pragma once
// Request records of the layout fixer: read from a JSON object by member name
// (unknown members ignored) or from a JSON array by position in the record's
// declared member order (no further elements). Any other value, and an array
// longer than the record, refuses the request.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::layout_fix {

class Record {
 public:
  // Refuses (throws RequestRefused) when `value` cannot hold the record.
  Record(const Json& value, std::initializer_list<std::string_view> members);

  // The member, or nothing when it is absent; null is returned as null.
  const Json* get(std::string_view name) const;

  // Readers; each refuses the request when the member has another type.
  std::string required_string(std::string_view name) const;
  const Json& required_array(std::string_view name) const;
  std::vector<std::string> required_strings(std::string_view name) const;
  // Absent or null: nothing.
  std::optional<std::string> optional_string(std::string_view name) const;
  // Absent: empty; null refuses.
  std::vector<std::string> strings_or_empty(std::string_view name) const;
  // Absent: an empty array; null refuses.
  Json array_or_empty(std::string_view name) const;
  // Absent or null: nothing (the raw value otherwise).
  std::optional<Json> raw(std::string_view name) const;
  // Absent: false; null refuses.
  bool flag_or_false(std::string_view name) const;

 private:
  const Json& value_;
  std::vector<std::string_view> members_;
};

// An array whose elements are all strings; refuses anything else.
std::vector<std::string> strings_of(const Json& array);

}  // namespace kolvi::layout_fix
