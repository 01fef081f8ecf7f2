#include "text/UnknownToken.h"

#include <optional>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

constexpr std::string_view kLowerE = "\u0435";
constexpr std::string_view kUpperE = "\u0415";

bool is_cyrillic_letter(char32_t c) {
  switch (c) {
    case 0x401: case 0x451: case 0x404: case 0x454: case 0x406:
    case 0x456: case 0x407: case 0x457: case 0x490: case 0x491:
      return true;
    default:
      return c >= 0x410 && c <= 0x44F;
  }
}

// Letters that end words; after them a mark before a non-letter is noise.
bool is_word_final_letter(char32_t c) {
  return c == 0x419 || c == 0x42B || c == 0x42D || c == 0x439 || c == 0x44B || c == 0x44D;
}

bool is_lowercase_cyrillic(char32_t c) { return is_cyrillic_letter(c) && is_lowercase(c); }

bool is_sentence_end(char32_t c) { return c == U'.' || c == U'!' || c == U'?' || c == 0x2026; }

bool is_closing_punctuation(char32_t c) {
  return c == U'!' || c == U',' || c == U'.' || c == U':' || c == U';' || c == U'?' || c == 0x2026;
}

// The last code point of `text` that is not white space.
std::optional<char32_t> last_visible(std::string_view text) {
  const auto trimmed = trim(text);
  return trimmed.empty() ? std::nullopt : std::optional<char32_t>(last_code_point(trimmed));
}

// The letter a mark stands for, or nothing when the mark is deleted. `next`
// is U+0000 at the end of the text, which no letter class holds.
std::optional<std::string_view> replacement(std::string_view output, char32_t next, std::string_view before) {
  const char32_t previous = last_code_point(output);
  const bool finalBeforeNonLetter = is_word_final_letter(previous) && !is_alphabetic(next);
  if (is_cyrillic_letter(previous) && !finalBeforeNonLetter) {
    return is_uppercase(previous) && !is_lowercase_cyrillic(next) ? kUpperE : kLowerE;
  }
  if (finalBeforeNonLetter || !is_lowercase_cyrillic(next)) return std::nullopt;
  // The mark starts a word: capital at the start of a sentence or dictation.
  auto visible = last_visible(output);
  if (!visible) visible = last_visible(before);
  return !visible || is_sentence_end(*visible) ? kUpperE : kLowerE;
}

// After a deletion: no space before closing punctuation, single spaces, trimmed.
std::string repair_spacing(std::string_view text) {
  std::string repaired;
  repaired.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t c = next_code_point(text, i);
    if (is_closing_punctuation(c) && !repaired.empty() && repaired.back() == ' ') repaired.pop_back();
    if (c == U' ' && !repaired.empty() && repaired.back() == ' ') continue;
    repaired.append(text.substr(at, i - at));
  }
  return std::string(trim(repaired));
}

}  // namespace

std::string clean_unknown_tokens(std::string_view text, std::string_view before) {
  if (text.find(kUnknownTokenMark) == std::string_view::npos) return std::string(text);
  std::string output;
  output.reserve(text.size());
  bool deleted = false;
  std::size_t from = 0;
  for (auto at = text.find(kUnknownTokenMark); at != std::string_view::npos;
       at = text.find(kUnknownTokenMark, from)) {
    output.append(text.substr(from, at - from));
    from = at + kUnknownTokenMark.size();
    const char32_t next = from < text.size() ? first_code_point(text.substr(from)) : 0;
    if (const auto letter = replacement(output, next, before)) {
      output.append(*letter);
    } else {
      deleted = true;
    }
  }
  output.append(text.substr(from));
  return deleted ? repair_spacing(output) : output;
}

Json unknown_token_clean(const Json& request) {
  json::require_object(request);
  const auto text = json::require_string(request, "text");
  const auto before = json::optional_string(request, "before");
  return Json{{"text", clean_unknown_tokens(text, before.value_or(std::string()))}};
}

}  // namespace kolvi::text
