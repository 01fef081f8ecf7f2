#pragma once
// One dictated line of a history record, read whatever age of the format it
// was stored in.
#include <optional>
#include <string>

#include "json/Json.h"

namespace kolvi::transcript {

struct DictationLine {
  std::string text;
  std::optional<std::string> languageCode;
  std::optional<std::string> translated;
  std::optional<std::string> translatedLanguageCode;
};

// The stored value must be an object whose members are strings or absent
// (null counts as absent); a missing text is the empty text. Anything else
// refuses.
DictationLine parse_dictation_line(const Json& stored);

// {"languageCode", "text", "translated", "translatedLanguageCode"}, absent
// members as null.
Json canonical(const DictationLine& line);

// The request is the stored line itself; the answer its canonical form.
Json decode_dictation_line(const Json& request);

}  // namespace kolvi::transcript
