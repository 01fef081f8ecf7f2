#pragma once
// A speech voice speaks one language, so text mixing Cyrillic and Latin script
// is spoken in pieces, each with the voice of its script; a fragment of one or
// two characters keeps the voice of the text around it.
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::speech_language {

struct SpeechSegment {
  std::string text;
  std::string_view language;  // "russian" or "english"
};

// Neighbouring pieces of one language, and short pieces of the other, joined.
std::vector<SpeechSegment> merged(std::vector<SpeechSegment> pieces);

Json speech_segments(const Json& request);

}  // namespace kolvi::speech_language
