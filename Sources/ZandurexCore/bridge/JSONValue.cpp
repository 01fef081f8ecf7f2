#include "bridge/JSONValue.h"

#include <cmath>
#include <utility>

#include "bridge/CoreBridge.h"

namespace zandurex {

namespace {

constexpr int maxNestingDepth = 127;

bool holdsNonFinite(const nlohmann::json& json) {
  if (json.is_number_float()) return !std::isfinite(json.get<double>());
  if (!json.is_structured()) return false;
  for (const auto& element : json) {
    if (holdsNonFinite(element)) return true;
  }
  return false;
}

}  // namespace

JSONValue::DecodeError::DecodeError() : std::runtime_error("не JSON") {}

JSONValue::EncodeError::EncodeError() : std::runtime_error("число не конечно") {}

JSONValue::JSONValue(const Array& elements) : json_(nlohmann::json::array()) {
  for (const auto& element : elements) json_.push_back(element.json_);
}

JSONValue::JSONValue(const Object& members) : json_(nlohmann::json::object()) {
  for (const auto& [key, member] : members) json_[key] = member.json_;
}

JSONValue::JSONValue(nlohmann::json json) : json_(std::move(json)) {}

JSONValue JSONValue::decode(std::string_view text) {
  // Deep nesting is refused before it can exhaust the stack of the
  // recursive walks over the tree.
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= maxNestingDepth) throw DecodeError();
    return true;
  };
  try {
    return JSONValue(nlohmann::json::parse(text, limitDepth));
  } catch (const nlohmann::json::exception&) {
    throw DecodeError();
  }
}

std::string JSONValue::serialized() const {
  if (holdsNonFinite(json_)) throw EncodeError();
  try {
    return json_.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const nlohmann::json::type_error&) {
    throw CoreBridge::Failure();
  }
}

JSONValue::Kind JSONValue::kind() const {
  switch (json_.type()) {
    case nlohmann::json::value_t::boolean:
      return Kind::boolean;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Kind::number;
    case nlohmann::json::value_t::string:
      return Kind::string;
    case nlohmann::json::value_t::array:
      return Kind::array;
    case nlohmann::json::value_t::object:
      return Kind::object;
    default:
      return Kind::null;
  }
}

bool JSONValue::isInteger() const { return json_.is_number_integer(); }

bool JSONValue::isDouble() const { return json_.is_number_float(); }

std::optional<bool> JSONValue::boolean() const {
  if (!json_.is_boolean()) return std::nullopt;
  return json_.get<bool>();
}

std::optional<double> JSONValue::number() const {
  if (!json_.is_number()) return std::nullopt;
  return json_.get<double>();
}

std::optional<std::int64_t> JSONValue::integer() const {
  if (json_.is_number_unsigned()) {
    const auto value = json_.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (!json_.is_number_integer()) return std::nullopt;
  return json_.get<std::int64_t>();
}

std::optional<std::string> JSONValue::string() const {
  if (!json_.is_string()) return std::nullopt;
  return json_.get<std::string>();
}

std::optional<JSONValue::Array> JSONValue::array() const {
  if (!json_.is_array()) return std::nullopt;
  Array elements;
  elements.reserve(json_.size());
  for (const auto& element : json_) elements.emplace_back(element);
  return elements;
}

std::optional<JSONValue> JSONValue::member(std::string_view key) const {
  if (!json_.is_object()) return std::nullopt;
  const auto found = json_.find(key);
  if (found == json_.end()) return std::nullopt;
  return JSONValue(*found);
}

bool operator==(const JSONValue& lhs, const JSONValue& rhs) { return lhs.json_ == rhs.json_; }

}  // namespace zandurex
