#include "sentence_locator/SentenceLocator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::sentence_locator {

namespace {

struct Piece {
  std::size_t begin;
  std::size_t end;
};

// One of two names; absent and null give the first; anything else refuses.
bool is_second(const Json& object, std::string_view key, std::string_view first, std::string_view second) {
  const auto name = json::optional_string(object, key);
  if (!name || *name == first) return false;
  if (*name == second) return true;
  throw RequestRefused{};
}

// Byte position of the offset counted in UTF-16 units; nothing when it lies at
// or past the end.
std::optional<std::size_t> utf16_position(std::string_view text, std::uint64_t offset) {
  std::uint64_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (units >= offset) return at;
    units += text::next_code_point(text, at) > 0xFFFF ? 2 : 1;
  }
  return std::nullopt;
}

bool holds_word_character(std::string_view piece) {
  for (std::size_t at = 0; at < piece.size();) {
    if (text::is_alphanumeric(text::next_code_point(piece, at))) return true;
  }
  return false;
}

std::vector<Piece> pieces(std::string_view text, bool words) {
  const auto cuts = text::boundaries(text, words ? text::Segment::Word : text::Segment::Sentence);
  std::vector<Piece> result;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const Piece piece{cuts[i - 1], cuts[i]};
    if (!words || holds_word_character(text.substr(piece.begin, piece.end - piece.begin))) result.push_back(piece);
  }
  return result;
}

}  // namespace

Json sentence_at(const Json& request) {
  const Json& object = json::require_object(request);
  const auto text = json::optional_string(object, "text").value_or("");
  const auto offset = static_cast<std::uint64_t>(
      std::max<std::int64_t>(0, json::strict_optional<std::int64_t>(object, "offset").value_or(0)));
  const bool words = is_second(object, "unit", "sentence", "word");
  const bool utf16 = is_second(object, "offsetIn", "graphemes", "utf16");

  if (text.empty()) return Json{{"found", nullptr}};
  const auto graphemes = text::boundaries(text, text::Segment::Grapheme);
  const std::size_t lastGrapheme = graphemes[graphemes.size() - 2];
  std::size_t position = lastGrapheme;
  if (utf16) {
    position = utf16_position(text, offset).value_or(lastGrapheme);
  } else if (offset < graphemes.size() - 1) {
    position = graphemes[static_cast<std::size_t>(offset)];
  }

  const auto all = pieces(text, words);
  const Piece* chosen = nullptr;
  for (const auto& piece : all) {
    if (piece.begin <= position && position < piece.end) {
      chosen = &piece;
      break;
    }
  }
  if (chosen == nullptr) {
    for (const auto& piece : all) {
      if (piece.begin <= position) chosen = &piece;
    }
  }
  if (chosen == nullptr) return Json{{"found", nullptr}};
  const auto found = text::trim(std::string_view(text).substr(chosen->begin, chosen->end - chosen->begin));
  return found.empty() ? Json{{"found", nullptr}} : Json{{"found", std::string(found)}};
}

}  // namespace kolvi::sentence_locator
