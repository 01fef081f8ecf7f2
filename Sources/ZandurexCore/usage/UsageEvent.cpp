#include "usage/UsageEvent.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace zandurex {

std::uint64_t UsageEvent::nextIdentity() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

JSONValue UsageEvent::dictionary() const {
  const double milliseconds = std::trunc(at * 1000.0);
  const bool fits = std::isfinite(milliseconds) && std::abs(milliseconds) < 9.2e18;
  return JSONValue(JSONValue::Object{{"name", JSONValue(name)},
                                     {"ts", JSONValue(fits ? static_cast<std::int64_t>(milliseconds) : 0)},
                                     {"props", JSONValue(properties)}});
}

std::optional<UsageEvent> UsageEvent::fromDictionary(const JSONValue& value) {
  const auto name = value.member("name");
  const auto ts = value.member("ts");
  if (!name || !ts || !name->string() || !ts->integer()) return std::nullopt;
  UsageEvent event{*name->string(), static_cast<double>(*ts->integer()) / 1000.0, {}};
  if (const auto props = value.member("props"); props && props->kind() == JSONValue::Kind::object) {
    event.properties = props->json().get<JSONValue::Object>();
  }
  return event;
}

std::optional<std::string> UsageEvent::encodeList(const std::vector<UsageEvent>& events) {
  JSONValue::Array list;
  list.reserve(events.size());
  for (const auto& event : events) list.push_back(event.dictionary());
  try {
    return JSONValue(list).serialized();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<UsageEvent> UsageEvent::decodeList(const std::optional<std::string>& bytes) {
  if (!bytes) return {};
  std::optional<JSONValue::Array> list;
  try {
    list = JSONValue::decode(*bytes).array();
  } catch (const JSONValue::DecodeError&) {
    return {};
  }
  std::vector<UsageEvent> events;
  if (!list) return events;
  for (const auto& element : *list) {
    if (auto event = fromDictionary(element)) events.push_back(std::move(*event));
  }
  return events;
}

}  // namespace zandurex
