#include "json/Fields.h"

#include <limits>

namespace kolvi::json {

const Json& require_object(const Json& request) {
  if (!request.is_object()) throw RequestRefused{};
  return request;
}

const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

namespace {

template <class T>
Field<T> absent() {
  return {};
}
template <class T>
Field<T> mistyped() {
  return {Field<T>::State::Mistyped, T{}};
}
template <class T>
Field<T> value(T v) {
  return {Field<T>::State::Value, std::move(v)};
}

// A JSON integer from 0 to 2^64 - 1. The parser keeps non-negative integers
// unsigned; a signed one is negative, except "-0", which is no negative count.
std::optional<std::uint64_t> unsigned_value(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>();
  if (v.is_number_integer() && v.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v.get<std::int64_t>());
  return std::nullopt;
}

}  // namespace

template <>
Field<std::int64_t> strict_optional<std::int64_t>(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return absent<std::int64_t>();
  if (v->is_number_integer() && !v->is_number_unsigned()) return value(v->get<std::int64_t>());
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return value(static_cast<std::int64_t>(u));
    }
  }
  return mistyped<std::int64_t>();
}

template <>
Field<std::uint64_t> strict_optional<std::uint64_t>(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return absent<std::uint64_t>();
  const auto number = unsigned_value(*v);
  return number ? value(*number) : mistyped<std::uint64_t>();
}

template <>
Field<double> strict_optional<double>(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return absent<double>();
  if (v->is_number()) return value(v->get<double>());
  return mistyped<double>();
}

Field<std::string> enum_or_default(const Json& object, std::string_view key,
                                   std::initializer_list<std::string_view> allowed,
                                   std::string_view fallback) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return value(std::string(fallback));
  if (!v->is_string()) return mistyped<std::string>();
  const auto& s = v->get_ref<const std::string&>();
  for (const auto name : allowed) {
    if (s == name) return value(s);
  }
  return value(std::string(fallback));
}

std::optional<std::vector<std::string>> optional_string_array(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || !v->is_array()) return std::nullopt;
  std::vector<std::string> strings;
  strings.reserve(v->size());
  for (const auto& element : *v) {
    if (!element.is_string()) return std::nullopt;
    strings.push_back(element.get<std::string>());
  }
  return strings;
}

std::optional<std::vector<std::uint64_t>> optional_unsigned_array(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || !v->is_array()) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  numbers.reserve(v->size());
  for (const auto& element : *v) {
    const auto number = unsigned_value(element);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::string require_string(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || !v->is_string()) throw RequestRefused{};
  return v->get<std::string>();
}

double require_number(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || !v->is_number()) throw RequestRefused{};
  return v->get<double>();
}

std::optional<std::string> optional_string(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_string()) throw RequestRefused{};
  return v->get<std::string>();
}

bool require_flag(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || !v->is_boolean()) throw RequestRefused{};
  return v->get<bool>();
}

bool optional_flag(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (v == nullptr || v->is_null()) return false;
  if (!v->is_boolean()) throw RequestRefused{};
  return v->get<bool>();
}

bool lenient_flag(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  return v != nullptr && v->is_boolean() && v->get<bool>();
}

}  // namespace kolvi::json
