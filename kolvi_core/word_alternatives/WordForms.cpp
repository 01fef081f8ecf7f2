#include "word_alternatives/WordForms.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hover_translation_refiner/ScriptRules.h"
#include "json/Json.h"
#include "text/UnicodeText.h"

namespace kolvi::word_alternatives {

namespace {

using hover_translation_refiner::script_of;

bool is_ideographic(char32_t c) {
  const auto script = script_of(c);
  return script == "han" || script == "kana" || script == "hangul";
}

std::u32string code_points(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) out.push_back(text::next_code_point(s, at));
  return out;
}

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool protected_identity(std::string_view text) {
  const auto cuts = text::boundaries(text, text::Segment::Grapheme);
  const std::size_t firstGraphemeEnd = cuts.size() > 1 ? cuts[1] : 0;
  bool upper = false;
  bool lower = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto start = at;
    const auto c = text::next_code_point(text, at);
    if (text::is_numeric(c)) return true;
    if (text::is_uppercase(c)) {
      if (start >= firstGraphemeEnd) return true;
      upper = true;
    }
    lower = lower || text::is_lowercase(c);
  }
  return upper && !lower;
}

bool alphabetic(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t at = 0; at < text.size();) {
    const auto c = text::next_code_point(text, at);
    if (!text::is_alphabetic(c) || is_ideographic(c)) return false;
  }
  return true;
}

std::optional<bool> fits_script(std::string_view text, std::string_view language) {
  std::map<std::string, std::uint64_t> counts;
  for (std::size_t at = 0; at < text.size();) {
    const auto c = text::next_code_point(text, at);
    if (c == 0x2019 || c == 0x02BC || !text::is_alphabetic(c)) continue;
    ++counts[std::string(script_of(c))];
  }
  Json request{{"counts", counts},
               {"target", language},
               {"hasNoTraditionalEvidence", true},
               {"hasNoSimplifiedEvidence", true}};
  try {
    return hover_translation_refiner::script_matches(request).at("matches").get<bool>();
  } catch (const RequestRefused&) {
    return std::nullopt;
  }
}

bool foreign_letters(std::string_view text, std::string_view language) {
  const std::u32string_view letters = language == "ru" ? U"іїєґў" : language == "uk" ? U"ыэъё" : U"";
  if (letters.empty()) return false;
  const auto lowered = text::lowercase(text::nfc(text));
  for (std::size_t at = 0; at < lowered.size();) {
    if (contains(letters, text::next_code_point(lowered, at))) return true;
  }
  return false;
}

bool reverse_matches(std::string_view r, std::string_view w) {
  if (w.empty()) return false;
  if (r == w) return true;
  const auto word = code_points(w);
  if (std::any_of(word.begin(), word.end(), is_ideographic)) {
    return word.size() >= 2 && r.find(w) != std::string_view::npos;
  }
  const auto cuts = text::boundaries(r, text::Segment::Word);
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const auto piece = r.substr(cuts[i - 1], cuts[i] - cuts[i - 1]);
    if (piece != w) continue;
    const auto chars = code_points(piece);
    if (std::any_of(chars.begin(), chars.end(), text::is_alphanumeric)) return true;
  }
  return false;
}

bool same_form(std::string_view a, std::string_view b) {
  const auto x = code_points(a);
  const auto y = code_points(b);
  const auto shared = static_cast<std::size_t>(std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
  if (shared >= 4 && x.size() - shared <= 3 && y.size() - shared <= 3) return true;

  constexpr std::u32string_view kVowels = U"aeiouyAEIOUYаеёиоуыэюяіїєАЕЁИОУЫЭЮЯІЇЄ";
  const auto consonants = [&](std::u32string s) {
    std::erase_if(s, [&](char32_t c) { return contains(kVowels, c); });
    return s;
  };
  const auto restA = consonants(x);
  return restA.size() >= 3 && restA == consonants(y);
}

}  // namespace kolvi::word_alternatives
