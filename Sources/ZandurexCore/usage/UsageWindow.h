#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "bridge/JSONValue.h"
#include "usage/UsageBucket.h"

namespace zandurex {

// The figures of one usage aggregation window: five activity buckets and
// thirteen counting maps, raised in place by the usage reporter. Whether it
// is empty and its event properties come from the core.
struct UsageWindow {
  using Counts = std::map<std::string, std::int64_t>;

  UsageBucket plainDictation;
  UsageBucket translatedDictation;
  UsageBucket secretary;
  UsageBucket subtitles;
  UsageBucket hover;
  Counts dictationByLanguage;
  Counts dictationByPair;
  Counts dictationByPreset;
  Counts dictationByMode;
  Counts secretaryByLanguage;
  Counts subtitlesByPair;
  Counts hoverByPair;
  Counts dictationFailures;
  Counts dictationFailedByLanguage;
  Counts dictationFailedByPreset;
  Counts keyboardByKind;
  Counts dictationByCompute;
  Counts secretaryByCompute;

  struct Event {
    bool isEmpty = true;
    JSONValue::Object properties;
  };

  // No bucket count, no counted keyboard kind and no failure.
  bool isEmpty() const;
  // The properties of the window's "usage.window" event.
  JSONValue::Object jsonObject(std::int64_t windowSeconds, const std::optional<std::string>& model,
                               const std::string& build) const;
  // Both at once. A refusal of the core gives an empty window without
  // properties, so nothing is sent.
  Event event(std::int64_t windowSeconds, const std::optional<std::string>& model, const std::string& build) const;

  friend bool operator==(const UsageWindow&, const UsageWindow&) = default;
};

// Stored form: the eighteen fields under their names. Reading needs every key
// except keyboardByKind, dictationByCompute and secretaryByCompute.
void to_json(nlohmann::json& json, const UsageWindow& window);
void to_json(nlohmann::ordered_json& json, const UsageWindow& window);
void from_json(const nlohmann::json& json, UsageWindow& window);

}  // namespace zandurex
