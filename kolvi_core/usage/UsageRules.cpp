#include "usage/UsageRules.h"

#include <algorithm>
#include <string>

#include "json/Fields.h"
#include "usage/Bucket.h"
#include "usage/Metric.h"

namespace kolvi::usage {

namespace {

const Json* state_of(const Json& object) { return json::member(object, "state"); }

// The number at the key, or nothing for any other value.
std::optional<double> number_at(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

}  // namespace

Json metric_add(const Json& request) {
  const Json& object = json::require_object(request);
  Metric metric = Metric::read(state_of(object));
  metric.add(json::member(object, "value"));
  return metric.write();
}

Json metric_event(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string name = json::require_string(object, "name");
  return Metric::read(state_of(object)).event(name);
}

Json bucket_add(const Json& request) {
  const Json& object = json::require_object(request);
  Bucket bucket = Bucket::read(state_of(object));
  bucket.add(object);
  return bucket.write();
}

Json bucket_event(const Json& request) {
  const Json& object = json::require_object(request);
  return Bucket::read(state_of(object)).event();
}

Json dictation_add(const Json& request) {
  const Json& object = json::require_object(request);
  Bucket bucket = Bucket::read(state_of(object));
  const double seconds = number_at(object, "seconds").value_or(0.0);
  const auto latency = number_at(object, "latency");
  Json sample{{"seconds", seconds}, {"speechSeconds", std::max(seconds - latency.value_or(0.0), 0.0)}};
  if (const Json* characters = json::member(object, "characters"); characters != nullptr && characters->is_number()) {
    sample["chars"] = *characters;
  }
  if (latency) sample["latencyMs"] = *latency * 1000.0;
  for (const auto& [from, to] : {std::pair{"recognizeElapsed", "recognizeMs"},
                                 std::pair{"translateElapsed", "translateMs"}, std::pair{"styleElapsed", "styleMs"}}) {
    if (const auto elapsed = number_at(object, from)) sample[to] = *elapsed * 1000.0;
  }
  bucket.add(sample);
  if (json::lenient_flag(object, "tailTimedOut")) bucket.count_tail_timeout();
  return bucket.write();
}

Json integer(const Json& request) {
  const Json& object = json::require_object(request);
  return Json{{"value", bounded_integer(json::member(object, "value"))}};
}

Json mode_name(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string combo = json::require_string(object, "combo");
  for (const auto& [known, mode] : kModeNames) {
    if (combo == known) return Json{{"mode", mode}};
  }
  throw RequestRefused{};
}

Json limits() {
  return Json{{"maxHoldSeconds", 300}, {"maxQueued", 200},
              {"maximum", kMaximum},   {"minimumSpeechSeconds", kMinimumSpeechSeconds},
              {"quietSeconds", 60},    {"windowSeconds", 3600}};
}

Json keyboard_kinds() {
  Json kinds = Json::array();
  for (const auto kind : kKeyboardKinds) kinds.push_back(kind);
  return Json{{"kinds", std::move(kinds)}};
}

Json mode_names() {
  Json modes = Json::object();
  for (const auto& [combo, mode] : kModeNames) modes[std::string(combo)] = mode;
  return Json{{"modes", std::move(modes)}};
}

}  // namespace kolvi::usage
