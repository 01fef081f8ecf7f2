#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// An untyped JSON value that passes documents through the application without
// knowing their fields. Integers and doubles stay apart, so a stored 50 comes
// back as 50 and never as 50.0 (the core's integer readers refuse the latter).
class JSONValue {
 public:
  enum class Kind { boolean, number, string, array, object, null };

  using Array = std::vector<JSONValue>;
  using Object = std::map<std::string, JSONValue>;

  // The text is not JSON (or nests deeper than 127 levels).
  struct DecodeError : std::runtime_error {
    DecodeError();
  };

  // The value holds a non-finite double, which JSON cannot write.
  struct EncodeError : std::runtime_error {
    EncodeError();
  };

  JSONValue() = default;  // null
  JSONValue(std::nullptr_t) {}
  JSONValue(bool value) : json_(value) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) JSONValue(Integer value) : json_(value) {}
  JSONValue(double value) : json_(value) {}
  JSONValue(const char* value) : json_(value) {}
  JSONValue(std::string value) : json_(std::move(value)) {}
  JSONValue(const Array& elements);
  JSONValue(const Object& members);
  explicit JSONValue(nlohmann::json json);

  // Throws DecodeError.
  static JSONValue decode(std::string_view text);

  // Compact JSON text, members in key order. Throws EncodeError for a
  // non-finite number and CoreBridge::Failure for a string that is not UTF-8.
  std::string serialized() const;

  Kind kind() const;
  bool isInteger() const;  // a number without fraction, as read or made
  bool isDouble() const;

  std::optional<bool> boolean() const;
  std::optional<double> number() const;         // any number
  std::optional<std::int64_t> integer() const;  // an integer that fits
  std::optional<std::string> string() const;
  std::optional<Array> array() const;
  std::optional<JSONValue> member(std::string_view key) const;  // objects only

  const nlohmann::json& json() const { return json_; }

  // Same case and equal payloads; numbers compare numerically (1 == 1.0,
  // 0.0 == -0.0), objects regardless of member order.
  friend bool operator==(const JSONValue& lhs, const JSONValue& rhs);

 private:
  nlohmann::json json_;
};

// Lets records hold a JSONValue member in requests and answers.
template <class BasicJson>
requires nlohmann::detail::is_basic_json<BasicJson>::value void to_json(BasicJson& json,
                                                                        const JSONValue& value) {
  json = BasicJson(value.json());
}

template <class BasicJson>
requires nlohmann::detail::is_basic_json<BasicJson>::value void from_json(const BasicJson& json,
                                                                          JSONValue& value) {
  value = JSONValue(nlohmann::json(json));
}

}  // namespace zandurex
