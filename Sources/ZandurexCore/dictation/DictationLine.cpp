#include "dictation/DictationLine.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

// The core's normalised line: "text" always, absent members as null.
struct Canonical {
  std::string text;
  std::optional<std::string> languageCode;
  std::optional<std::string> translated;
  std::optional<std::string> translatedLanguageCode;
};

std::optional<std::string> optionalMember(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end()) return std::nullopt;
  return found->template get<std::optional<std::string>>();
}

void from_json(const nlohmann::json& json, Canonical& line) {
  line.text = json.at("text").get<std::string>();
  line.languageCode = optionalMember(json, "languageCode");
  line.translated = optionalMember(json, "translated");
  line.translatedLanguageCode = optionalMember(json, "translatedLanguageCode");
}

}  // namespace

DictationLine DictationLine::decoded(const JSONValue& stored) {
  const auto line = CoreBridge::decode<Canonical>(CoreBridge::call(kolvi_dictation_line_decode, stored.serialized()));
  return {line.text, line.languageCode, line.translated, line.translatedLanguageCode};
}

}  // namespace zandurex
