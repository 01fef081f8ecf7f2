#include "transcript/DictationLine.h"

#include "json/Fields.h"

namespace kolvi::transcript {

namespace {

Json or_null(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace

DictationLine parse_dictation_line(const Json& stored) {
  const Json& object = json::require_object(stored);
  return {json::optional_string(object, "text").value_or(""), json::optional_string(object, "languageCode"),
          json::optional_string(object, "translated"), json::optional_string(object, "translatedLanguageCode")};
}

Json canonical(const DictationLine& line) {
  return {{"languageCode", or_null(line.languageCode)},
          {"text", line.text},
          {"translated", or_null(line.translated)},
          {"translatedLanguageCode", or_null(line.translatedLanguageCode)}};
}

Json decode_dictation_line(const Json& request) { return canonical(parse_dictation_line(request)); }

}  // namespace kolvi::transcript
