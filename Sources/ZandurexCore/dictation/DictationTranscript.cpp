#include "dictation/DictationTranscript.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct SeamRequest {
  std::optional<std::string> previousLastCharacter;
  std::string piece;
};
ZANDUREX_JSON_RECORD(SeamRequest, previousLastCharacter, piece)

struct SeamAnswer {
  std::string toAppend;
  std::string lastCharacter;
  std::int64_t dropsPreviousCharacters = 0;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(SeamAnswer, toAppend, lastCharacter, dropsPreviousCharacters)

struct JoinRequest {
  std::vector<std::string> pieces;
};
ZANDUREX_JSON_RECORD(JoinRequest, pieces)

struct OverlapRequest {
  std::string previous;
  std::string fresh;
};
template <class BasicJsonType>
void to_json(BasicJsonType& json, const OverlapRequest& request) {
  json["previous"] = request.previous;
  json["new"] = request.fresh;
}

struct TextAnswer {
  std::string text;
};
ZANDUREX_JSON_RECORD(TextAnswer, text)

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::optional<DictationSeam> DictationTranscript::seam(const std::optional<std::string>& previousLastCharacter,
                                                       std::string_view piece) {
  // The answer is the JSON null when the piece adds nothing.
  const auto answer = CoreBridge::tolerated<std::optional<SeamAnswer>>(
      kolvi_dictation_transcript_seam, SeamRequest{previousLastCharacter, std::string(piece)},
      "kolvi_dictation_transcript_seam");
  if (!answer || !*answer || (*answer)->lastCharacter.empty()) return std::nullopt;
  const SeamAnswer& seam = **answer;
  return DictationSeam{seam.toAppend, seam.lastCharacter, seam.dropsPreviousCharacters};
}

std::string DictationTranscript::applied(std::string text, const DictationSeam& seam) {
  for (std::int64_t dropped = 0; dropped < seam.dropsPreviousCharacters && !text.empty(); ++dropped) {
    std::size_t start = text.size() - 1;
    while (start > 0 && isContinuationByte(text[start])) --start;
    text.erase(start);
  }
  return text + seam.toAppend;
}

std::optional<std::string> DictationTranscript::join(const std::vector<std::string>& pieces) {
  const auto answer = CoreBridge::tolerated<TextAnswer>(kolvi_dictation_transcript_join, JoinRequest{pieces},
                                                        "kolvi_dictation_transcript_join");
  if (!answer) return std::nullopt;
  return answer->text;
}

std::string DictationTranscript::dedupeOverlap(std::string_view previous, std::string_view fresh) {
  const auto answer = CoreBridge::tolerated<TextAnswer>(kolvi_dictation_transcript_dedupe_overlap,
                                                        OverlapRequest{std::string(previous), std::string(fresh)},
                                                        "kolvi_dictation_transcript_dedupe_overlap");
  return answer ? answer->text : std::string(fresh);
}

}  // namespace zandurex
