#include "text/TranscriptSeam.h"

#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

bool is_sentence_end(std::string_view s) { return s == "." || s == "!" || s == "?" || s == "\u2026"; }

// A piece begins like a sentence of its own; full stops, exclamation and
// question marks in front of it are noise left by the recogniser.
std::string_view strip_sentence_noise(std::string_view trimmed) {
  std::string_view rest = trimmed;
  for (auto front = first_grapheme(rest); front == "." || front == "!" || front == "?";
       front = first_grapheme(rest)) {
    rest.remove_prefix(front.size());
  }
  return trim(rest);
}

std::string with_first_grapheme(std::string_view text, std::string (*map)(std::string_view)) {
  const auto first = first_grapheme(text);
  return map(first) + std::string(text.substr(first.size()));
}

Seam finished(std::string text, bool spaced, std::uint32_t drops) {
  Seam result;
  result.lastCharacter = std::string(last_grapheme(text));
  result.toAppend = spaced ? " " + text : std::move(text);
  result.dropsPreviousCharacters = drops;
  return result;
}

// Removes `count` code points from the end, stopping at empty.
void drop_code_points(std::string& text, std::uint32_t count) {
  for (std::size_t end = text.size(); count > 0 && end > 0; --count) {
    previous_code_point(text, end);
    text.resize(end);
  }
}

}  // namespace

std::optional<Seam> seam(std::optional<std::string_view> previous, std::string_view piece) {
  const auto trimmed = trim(piece);
  if (trimmed.empty()) return std::nullopt;
  if (!previous) return finished(std::string(trimmed), false, 0);

  const auto stripped = strip_sentence_noise(trimmed);
  if (stripped.empty()) return std::nullopt;
  if (trim(*previous).empty()) return finished(std::string(stripped), false, 0);

  if (!is_sentence_end(*previous)) return finished(with_first_grapheme(stripped, lowercase), true, 0);
  if (!is_lowercase(first_code_point(stripped))) return finished(std::string(stripped), true, 0);
  if (*previous == ".") return finished(std::string(stripped), true, 1);
  if (*previous == "\u2026") return finished(std::string(stripped), true, 0);
  return finished(with_first_grapheme(stripped, uppercase), true, 0);
}

std::string join(std::span<const std::string_view> pieces) {
  std::string text;
  std::optional<std::string> previous;
  for (const auto piece : pieces) {
    auto next = seam(previous, piece);
    if (!next) continue;
    drop_code_points(text, next->dropsPreviousCharacters);
    text += next->toAppend;
    previous = std::move(next->lastCharacter);
  }
  return text;
}

Json transcript_seam(const Json& request) {
  json::require_object(request);
  const auto previous = json::optional_string(request, "previousLastCharacter");
  const auto piece = json::require_string(request, "piece");
  const auto result = seam(previous ? std::optional<std::string_view>(*previous) : std::nullopt, piece);
  if (!result) return nullptr;
  return Json{{"toAppend", result->toAppend},
              {"lastCharacter", result->lastCharacter},
              {"dropsPreviousCharacters", result->dropsPreviousCharacters}};
}

Json transcript_join(const Json& request) {
  const Json* pieces = json::member(json::require_object(request), "pieces");
  if (pieces == nullptr || !pieces->is_array()) throw RequestRefused{};
  std::vector<std::string_view> views;
  views.reserve(pieces->size());
  for (const auto& piece : *pieces) {
    if (!piece.is_string()) throw RequestRefused{};
    views.push_back(piece.get_ref<const std::string&>());
  }
  return Json{{"text", join(views)}};
}

}  // namespace kolvi::text
