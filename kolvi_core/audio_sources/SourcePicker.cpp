#include <optional>
#include <string>

#include "audio_sources/SourceLists.h"
#include "json/Fields.h"

namespace kolvi::audio_sources {

namespace {

std::optional<std::string> string_member(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  return value != nullptr && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

const Json& required_array(const Json& request, std::string_view key) {
  const Json* value = json::member(request, key);
  if (value == nullptr || !value->is_array()) throw RequestRefused{};
  return *value;
}

// One row per entry; an entry is ticked when its string "id" is the chosen one.
Json rows(const Json& entries, const std::optional<std::string>& chosen) {
  Json list = Json::array();
  for (const auto& entry : entries) {
    const bool checked = chosen && string_member(entry, "id") == chosen;
    list.push_back(Json{{"checked", checked}, {"enabled", true}, {"source", entry}});
  }
  return list;
}

}  // namespace

Json picker_rows(const Json& request) {
  const Json& object = json::require_object(request);
  const auto mode = json::require_string(object, "mode");
  const Json& applications = required_array(object, "applications");
  const Json& microphones = required_array(object, "microphones");
  if (mode != "meeting" && mode != "subtitles") throw RequestRefused{};

  Json answer = Json::object();
  if (mode == "meeting") {
    // A meeting records one application and, optionally, one microphone.
    const auto microphone = string_member(object, "microphone");
    answer["applications"] = rows(applications, string_member(object, "application"));
    answer["microphones"] = rows(microphones, microphone);
    answer["noMicrophone"] = Json{{"checked", !microphone.has_value()}, {"enabled", true}};
  } else {
    // Subtitles listen to one source, from either list.
    const Json* selected = json::member(object, "selected");
    const auto kind = selected != nullptr ? string_member(*selected, "kind") : std::nullopt;
    const auto id = selected != nullptr && kind ? string_member(*selected, "id") : std::nullopt;
    const bool microphoneChosen = id && kind == "microphone";
    answer["applications"] = rows(applications, kind == "application" ? id : std::nullopt);
    answer["microphones"] = rows(microphones, microphoneChosen ? id : std::nullopt);
    answer["noMicrophone"] = Json{{"checked", !microphoneChosen}, {"enabled", microphoneChosen}};
  }
  return answer;
}

}  // namespace kolvi::audio_sources
