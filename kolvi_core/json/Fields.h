#pragma once
// Request readers shared by every rule family. A reader gives a value, absent
// (the caller applies its default) or mistyped (the caller refuses); the
// require_*/…_flag rules refuse directly by throwing RequestRefused.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::json {

template <class T>
struct Field {
  enum class State { Value, Absent, Mistyped };
  State state = State::Absent;
  T value{};

  bool has_value() const { return state == State::Value; }
  bool mistyped() const { return state == State::Mistyped; }
  // The value, the fallback when absent; refuses the request when mistyped.
  T value_or(T fallback) const {
    if (state == State::Mistyped) throw RequestRefused{};
    return state == State::Value ? value : fallback;
  }
  // The value or nothing; refuses the request when mistyped.
  std::optional<T> optional() const {
    if (state == State::Mistyped) throw RequestRefused{};
    return state == State::Value ? std::optional<T>(value) : std::nullopt;
  }
};

// The request's top-level object; refuses any other top-level value.
const Json& require_object(const Json& request);

// The member, or null when the key is missing (also when `object` is no object).
const Json* member(const Json& object, std::string_view key);

// Signed 64-bit integers written without fraction or exponent; doubles accept
// integers too. Null counts as absent.
template <class T>
Field<T> strict_optional(const Json& object, std::string_view key);
template <>
Field<std::int64_t> strict_optional<std::int64_t>(const Json& object, std::string_view key);
template <>
Field<double> strict_optional<double>(const Json& object, std::string_view key);
// Unsigned 64-bit integers: any JSON integer from 0 to 18446744073709551615
// written without fraction or exponent; a negative one is mistyped.
template <>
Field<std::uint64_t> strict_optional<std::uint64_t>(const Json& object, std::string_view key);

// One of `allowed` byte for byte, else the default; absent and null give the
// default; any other type is mistyped.
Field<std::string> enum_or_default(const Json& object, std::string_view key,
                                   std::initializer_list<std::string_view> allowed,
                                   std::string_view fallback);

// The strings of an array whose every element is a string; otherwise no list.
std::optional<std::vector<std::string>> optional_string_array(const Json& object, std::string_view key);

// The numbers of an array whose every element is an unsigned 64-bit integer
// written without fraction or exponent; otherwise no list.
std::optional<std::vector<std::uint64_t>> optional_unsigned_array(const Json& object, std::string_view key);

std::string require_string(const Json& object, std::string_view key);
double require_number(const Json& object, std::string_view key);
// A string, or nothing for absent and null; any other type refuses.
std::optional<std::string> optional_string(const Json& object, std::string_view key);
// The boolean; absent, null and any other type refuse the request.
bool require_flag(const Json& object, std::string_view key);
// Absent and null are false; another type refuses the request.
bool optional_flag(const Json& object, std::string_view key);
// Absent, null and any other type are false.
bool lenient_flag(const Json& object, std::string_view key);

}  // namespace kolvi::json
