#include "layout_fix/short_rule/ShortRule.h"

#include <algorithm>

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::short_rule {

std::size_t letter_count(std::u32string_view word) {
  return static_cast<std::size_t>(std::count_if(word.begin(), word.end(), [](char32_t c) { return !text::is_apostrophe(c); }));
}

bool typed_protected(std::u32string_view word, Language typed, Answer spell) {
  const auto n = letter_count(word);
  if (n == 0) return false;
  if (n <= 2) return short_words::is_protected_short(typed, word);
  if (n <= 4) return spell == Answer::Yes || short_words::is_protected_short(typed, word);
  return spell == Answer::Yes || short_words::is_term(typed, word);
}

Verdict verdict(const ShortWordFacts& facts) {
  const auto n = letter_count(facts.word);
  if (n == 0 || n >= 5) return Verdict::NoVerdict;
  const bool is_protected = typed_protected(facts.word, facts.typed_language, facts.spell_answer);
  if (n >= 3) {
    if (is_protected) return Verdict::Keep;
    return facts.reading_known ? Verdict::Convert : Verdict::NoVerdict;
  }
  if (n == 1) {
    const bool to_english = facts.typed_language != Language::En && facts.target_language == Language::En;
    const bool ru_to_uk = facts.typed_language == Language::Ru && facts.target_language == Language::Uk &&
                          facts.word.find_first_of(U"эЭ") == std::u32string::npos;
    if (!to_english && !ru_to_uk) return Verdict::Keep;
  }
  return !is_protected && facts.reading_known ? Verdict::Convert : Verdict::Keep;
}

bool is_slip_of(const std::vector<std::u32string>& words, std::u32string_view typed,
                const std::vector<std::uint16_t>& positions, const PositionMap& letters) {
  if (typed.size() != 2 || positions.size() != 2) return false;
  const auto folded = text::fold(text::lower(typed));
  if (folded.size() != 2) return false;
  const char32_t t1 = folded[0], t2 = folded[1];
  for (const auto& word : words) {
    if (word.size() < 2) continue;
    const char32_t w1 = word[0], w2 = word[1];
    if (t1 != t2 && t1 == w2 && t2 == w1) return true;
    if (t1 == w1 && t2 == w2) continue;
    if ((t1 == w1) == (t2 == w2)) continue;  // both differ
    const std::size_t at = t1 == w1 ? 1 : 0;
    const auto found = letters.find(word[at]);
    if (found != letters.end() && geometry::adjacent(positions[at], found->second)) return true;
  }
  return false;
}

bool is_slip_of_known_word(Language language, std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                           const PositionMap& letters) {
  return is_slip_of(short_words::two_letter_words(language), typed, positions, letters);
}

}  // namespace kolvi::layout_fix::short_rule

namespace kolvi::layout_fix::cyrillic_pair {

bool edges_are_signs(const Layout& layout, const std::vector<Key>& keys) {
  return std::none_of(keys.begin(), keys.end(), [&](Key key) {
    const auto c = layout.lookup(key);
    return c && text::is_letter(*c);
  });
}

std::optional<float> english_reading(const std::vector<const Layout*>& layouts, const std::vector<Key>& keys) {
  const auto english = std::find_if(layouts.begin(), layouts.end(), [](const Layout* l) { return l->language == Language::En; });
  if (english == layouts.end()) return std::nullopt;
  const auto reading = keys::read(**english, keys);
  if (!reading || !score::fits_alphabet(Language::En, *reading)) return std::nullopt;
  return score::score(Language::En, *reading).cost;
}

bool english_reading_mean(const std::vector<const Layout*>& layouts, const std::vector<Key>& keys) {
  return english_reading(layouts, keys).has_value();
}

bool protects_by_other_language(Language language, std::u32string_view word, std::size_t count) {
  if (count > 4) return true;
  const auto head = text::lower(word.substr(0, std::min(count, word.size())));
  const auto entry = freq::lookup(language, head);
  return entry && !entry->capitalised;
}

}  // namespace kolvi::layout_fix::cyrillic_pair
