#include "usage/UsageWindow.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

template <class BasicJson>
void writeWindow(BasicJson& json, const UsageWindow& window) {
  json = BasicJson{{"plainDictation", window.plainDictation},
                   {"translatedDictation", window.translatedDictation},
                   {"secretary", window.secretary},
                   {"subtitles", window.subtitles},
                   {"hover", window.hover},
                   {"dictationByLanguage", window.dictationByLanguage},
                   {"dictationByPair", window.dictationByPair},
                   {"dictationByPreset", window.dictationByPreset},
                   {"dictationByMode", window.dictationByMode},
                   {"secretaryByLanguage", window.secretaryByLanguage},
                   {"subtitlesByPair", window.subtitlesByPair},
                   {"hoverByPair", window.hoverByPair},
                   {"dictationFailures", window.dictationFailures},
                   {"dictationFailedByLanguage", window.dictationFailedByLanguage},
                   {"dictationFailedByPreset", window.dictationFailedByPreset},
                   {"keyboardByKind", window.keyboardByKind},
                   {"dictationByCompute", window.dictationByCompute},
                   {"secretaryByCompute", window.secretaryByCompute}};
}

// Counts must be whole numbers.
UsageWindow::Counts readCounts(const nlohmann::json& json) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "counts are not an object", &json);
  UsageWindow::Counts counts;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) throw nlohmann::json::type_error::create(302, "count is not whole", &json);
    counts[key] = value.get<std::int64_t>();
  }
  return counts;
}

UsageWindow::Counts optionalCounts(const nlohmann::json& json, const char* key) {
  return json.contains(key) ? readCounts(json.at(key)) : UsageWindow::Counts{};
}

struct EventRequest {
  std::int64_t windowSeconds;
  std::optional<std::string> model;  // null: none
  std::string build;
  UsageWindow window;
};

void to_json(nlohmann::ordered_json& json, const EventRequest& request) {
  to_json(json, request.window);
  json["windowSeconds"] = request.windowSeconds;
  if (request.model) json["model"] = *request.model;
  json["build"] = request.build;
}

struct EventAnswer {
  bool isEmpty = true;
  JSONValue event;
};
ZANDUREX_JSON_RECORD(EventAnswer, isEmpty, event)

}  // namespace

void to_json(nlohmann::json& json, const UsageWindow& window) { writeWindow(json, window); }
void to_json(nlohmann::ordered_json& json, const UsageWindow& window) { writeWindow(json, window); }

void from_json(const nlohmann::json& json, UsageWindow& window) {
  json.at("plainDictation").get_to(window.plainDictation);
  json.at("translatedDictation").get_to(window.translatedDictation);
  json.at("secretary").get_to(window.secretary);
  json.at("subtitles").get_to(window.subtitles);
  json.at("hover").get_to(window.hover);
  window.dictationByLanguage = readCounts(json.at("dictationByLanguage"));
  window.dictationByPair = readCounts(json.at("dictationByPair"));
  window.dictationByPreset = readCounts(json.at("dictationByPreset"));
  window.dictationByMode = readCounts(json.at("dictationByMode"));
  window.secretaryByLanguage = readCounts(json.at("secretaryByLanguage"));
  window.subtitlesByPair = readCounts(json.at("subtitlesByPair"));
  window.hoverByPair = readCounts(json.at("hoverByPair"));
  window.dictationFailures = readCounts(json.at("dictationFailures"));
  window.dictationFailedByLanguage = readCounts(json.at("dictationFailedByLanguage"));
  window.dictationFailedByPreset = readCounts(json.at("dictationFailedByPreset"));
  window.keyboardByKind = optionalCounts(json, "keyboardByKind");
  window.dictationByCompute = optionalCounts(json, "dictationByCompute");
  window.secretaryByCompute = optionalCounts(json, "secretaryByCompute");
}

UsageWindow::Event UsageWindow::event(std::int64_t windowSeconds, const std::optional<std::string>& model,
                                      const std::string& build) const {
  const auto answer = CoreBridge::tolerated<EventAnswer>(
      kolvi_usage_window_event, EventRequest{windowSeconds, model, build, *this}, "kolvi_usage_window_event");
  if (!answer) return {};
  Event event{answer->isEmpty, {}};
  // Written and read again, as the properties travel: anything but an object
  // gives no properties.
  try {
    const auto reread = JSONValue::decode(answer->event.serialized());
    if (reread.kind() == JSONValue::Kind::object) event.properties = reread.json().get<JSONValue::Object>();
  } catch (const std::exception&) {
  }
  return event;
}

bool UsageWindow::isEmpty() const { return event(0, std::nullopt, "").isEmpty; }

JSONValue::Object UsageWindow::jsonObject(std::int64_t windowSeconds, const std::optional<std::string>& model,
                                          const std::string& build) const {
  return event(windowSeconds, model, build).properties;
}

}  // namespace zandurex
