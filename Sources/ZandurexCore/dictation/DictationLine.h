#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bridge/JSONValue.h"

namespace zandurex {

// One line of a dictation as the history keeps it: what was said, in which
// language, and its translation.
struct DictationLine {
  std::string text;
  std::optional<std::string> languageCode;
  std::optional<std::string> translated;
  std::optional<std::string> translatedLanguageCode;

  // A stored line of any age of the format, read by the core's rule. Throws
  // CoreBridge::Failure when the core refuses it, so the record holding it
  // fails to decode.
  static DictationLine decoded(const JSONValue& stored);

  friend bool operator==(const DictationLine&, const DictationLine&) = default;
};

// The stored form: "text" always, the other members only when present.
template <class BasicJson>
void to_json(BasicJson& json, const DictationLine& line) {
  json = BasicJson::object();
  json["text"] = line.text;
  if (line.languageCode) json["languageCode"] = *line.languageCode;
  if (line.translated) json["translated"] = *line.translated;
  if (line.translatedLanguageCode) json["translatedLanguageCode"] = *line.translatedLanguageCode;
}

// Whatever value stands at the line's place goes to the core as it is.
template <class BasicJson>
void from_json(const BasicJson& json, DictationLine& line) {
  line = DictationLine::decoded(JSONValue(nlohmann::json(json)));
}

}  // namespace zandurex
