#include "speech_language/SpeechSegments.h"

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::speech_language {

namespace {

constexpr std::string_view kRussian = "russian";
constexpr std::string_view kEnglish = "english";
// A piece needs more graphemes than this to get a voice of its own.
constexpr std::size_t kShortFragment = 2;

bool is_cyrillic(char32_t c) {
  return (c >= 0x0400 && c <= 0x052F) || (c >= 0x2DE0 && c <= 0x2DFF) || (c >= 0xA640 && c <= 0xA69F);
}

bool has_cyrillic(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (is_cyrillic(text::next_code_point(text, at))) return true;
  }
  return false;
}

// Cuts the text where the script of its letters changes; everything between
// letters stays with the piece before.
std::vector<SpeechSegment> pieces_by_script(std::string_view text) {
  std::vector<SpeechSegment> pieces;
  SpeechSegment current;
  const auto cuts = text::boundaries(text, text::Segment::Grapheme);
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const auto grapheme = text.substr(cuts[i - 1], cuts[i] - cuts[i - 1]);
    std::size_t at = 0;
    const auto first = text::next_code_point(grapheme, at);
    if (text::is_alphabetic(first)) {
      const auto language = is_cyrillic(first) ? kRussian : kEnglish;
      if (!current.language.empty() && current.language != language) {
        pieces.push_back(std::move(current));
        current = {};
      }
      current.language = language;
    }
    current.text.append(grapheme);
  }
  if (!current.language.empty() && !current.text.empty()) pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace

std::vector<SpeechSegment> merged(std::vector<SpeechSegment> pieces) {
  std::vector<SpeechSegment> segments;
  for (auto& piece : pieces) {
    if (segments.empty() || (piece.language != segments.back().language &&
                             text::graphemes(text::trim(piece.text)).size() > kShortFragment)) {
      segments.push_back(std::move(piece));
    } else {
      segments.back().text += piece.text;
    }
  }
  return segments;
}

Json speech_segments(const Json& request) {
  const Json& object = json::require_object(request);
  const auto text = json::require_string(object, "text");
  Json segments = Json::array();
  for (const auto& segment : merged(pieces_by_script(text))) {
    segments.push_back(Json{{"language", segment.language}, {"text", segment.text}});
  }
  return Json{{"language", has_cyrillic(text) ? kRussian : kEnglish}, {"segments", std::move(segments)}};
}

}  // namespace kolvi::speech_language
