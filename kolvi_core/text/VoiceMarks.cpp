#include "text/VoiceMarks.h"

#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// a to z, or a Lowercase character above U+00A9.
bool is_lowercase_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c > 0xA9 && is_lowercase(c)); }

}  // namespace

bool is_mark(char32_t c) {
  return c == U'!' || c == U',' || c == U'.' || c == U':' || c == U';' || c == U'?';
}

bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }

std::optional<std::size_t> model_mark_before(std::u32string_view output, std::size_t boundary) {
  std::size_t end = output.size();
  while (end > 0 && is_blank(output[end - 1])) --end;
  if (end == 0 || !is_mark(output[end - 1]) || end - 1 < boundary) return std::nullopt;
  return end - 1;
}

bool reads_as_ordinary_word(const KeyedText& text, std::size_t after, const std::vector<std::u32string>& phrases) {
  const auto& codes = text.text();
  std::size_t next = after;
  while (next < codes.size() && is_blank(codes[next])) ++next;
  if (next == codes.size() || !is_lowercase_letter(codes[next])) return false;
  for (const auto& phrase : phrases) {
    if (text.word_starts_at(next, phrase)) return false;
  }
  return true;
}

std::u32string tidy_marks(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (!is_mark(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_mark(text[end])) ++end;
    std::u32string run;
    for (std::size_t k = i; k < end; ++k) {
      if (text[k] != U',' || k + 1 == end) run.push_back(text[k]);
    }
    const bool ends_sentence = run[0] == U'!' || run[0] == U'.' || run[0] == U'?';
    if (run.size() == 2 && run[0] == run[1] && ends_sentence) run.pop_back();
    out += run;
    i = end;
  }
  return out;
}

}  // namespace kolvi::text
