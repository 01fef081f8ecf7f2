#include "word_alternatives/ComparisonKey.h"

#include <span>
#include <vector>

#include "text/UnicodeText.h"

namespace kolvi::word_alternatives {

namespace {

constexpr char32_t kCombiningAcute = 0x0301;

struct LeadingWords {
  std::string_view language;
  std::span<const std::string_view> words;
};

constexpr std::string_view kEnglish[] = {"the", "a", "an", "to"};
constexpr std::string_view kGerman[] = {"der", "die", "das", "ein", "eine"};
constexpr std::string_view kFrench[] = {"le", "la", "les", "un", "une"};
constexpr std::string_view kSpanish[] = {"el", "la", "los", "las", "un", "una"};
constexpr std::string_view kItalian[] = {"il", "lo", "la", "gli", "i", "un", "una"};
constexpr std::string_view kPortuguese[] = {"o", "a", "os", "as", "um", "uma"};
constexpr std::string_view kDutch[] = {"de", "het", "een"};

constexpr LeadingWords kLeadingWords[] = {{"en", kEnglish}, {"de", kGerman}, {"fr", kFrench}, {"es", kSpanish},
                                          {"it", kItalian}, {"pt", kPortuguese}, {"nl", kDutch}};

bool is_leading_word(std::string_view word, std::string_view language) {
  const auto lowered = text::lowercase(word);
  for (const auto& entry : kLeadingWords) {
    if (entry.language != language) continue;
    for (const auto w : entry.words) {
      if (w == lowered) return true;
    }
  }
  return false;
}

bool is_edge(char32_t c) { return text::is_white_space(c) || text::is_punctuation(c); }

// NFC text without separate acute accents and edge punctuation, with one
// apostrophe form.
std::string cleaned(std::string_view input) {
  const auto composed = text::nfc(input);
  std::vector<char32_t> chars;
  for (std::size_t at = 0; at < composed.size();) {
    const auto c = text::next_code_point(composed, at);
    if (c != kCombiningAcute) chars.push_back(c);
  }
  std::size_t begin = 0;
  std::size_t end = chars.size();
  while (begin < end && is_edge(chars[begin])) ++begin;
  while (end > begin && is_edge(chars[end - 1])) --end;
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    const auto c = chars[i];
    text::append_utf8(out, c == 0x2019 || c == 0x02BC ? U'\'' : c);
  }
  return out;
}

}  // namespace

std::string key(std::string_view input, std::string_view language) {
  std::string s = cleaned(input);
  if (language != "de") s = text::fold_case(s);

  std::string replaced;
  for (std::size_t at = 0; at < s.size();) {
    const auto c = text::next_code_point(s, at);
    text::append_utf8(replaced, c == U'ё' ? U'е' : c == U'Ё' ? U'Е' : c);
  }

  auto words = text::split_white_space(replaced);
  if (words.size() >= 2 && is_leading_word(words.front(), language)) words.erase(words.begin());
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined.push_back(' ');
    joined.append(words[i]);
  }
  if (language == "fr" && joined.starts_with("l'")) joined.erase(0, 2);
  return joined;
}

}  // namespace kolvi::word_alternatives
