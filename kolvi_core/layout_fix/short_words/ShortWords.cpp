#include "layout_fix/short_words/ShortWords.h"

#include <algorithm>
#include <array>

#include "layout_fix/data/EmbeddedData.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::short_words {

namespace {

Set set_of(std::string_view text) {
  Set set;
  for (const auto line : freq::list_lines(text)) set.insert(text::utf32(line));
  return set;
}

const std::vector<std::u32string_view>& hand_list(Language language) {
  static const std::vector<std::u32string_view> en = {U"vs", U"db", U"kb", U"ps", U"js", U"ts", U"ui",
                                                     U"ux", U"qa", U"ai", U"ml", U"os", U"id", U"ok",
                                                     U"pr", U"ci", U"cd", U"io", U"ye"};
  static const std::vector<std::u32string_view> ru = {U"ща", U"шт", U"ок", U"че", U"зы", U"щас"};
  static const std::vector<std::u32string_view> uk = {U"ща", U"шт", U"ок"};
  static const std::vector<std::u32string_view> none;
  switch (language) {
    case Language::En: return en;
    case Language::Ru: return ru;
    case Language::Uk: return uk;
    default: return none;
  }
}

}  // namespace

const Set& list(Language language) {
  static const auto sets = [] {
    std::array<Set, 7> built;
    for (const Language each : kLanguages) built[index(each)] = set_of(data::short_word_list(each));
    return built;
  }();
  return sets[index(language)];
}

const Set& terms() {
  static const Set set = set_of(data::technical_words());
  return set;
}

bool is_term(Language language, std::u32string_view word) {
  return language == Language::En && terms().contains(freq::normalise(language, word));
}

bool is_frequent(Language language, std::u32string_view word) {
  return list(language).contains(freq::normalise(language, word)) || is_term(language, word);
}

bool in_hand_list(Language language, std::u32string_view normalised) {
  const auto& hand = hand_list(language);
  return std::find(hand.begin(), hand.end(), normalised) != hand.end();
}

bool is_protected_short(Language language, std::u32string_view word) {
  if (word.empty()) return false;
  return is_frequent(language, word) || in_hand_list(language, freq::normalise(language, word));
}

std::vector<std::u32string> two_letter_words(Language language) {
  std::vector<std::u32string> out;
  for (const auto& word : list(language)) {
    if (word.size() == 2) out.push_back(word);
  }
  for (const auto word : hand_list(language)) {
    if (word.size() == 2) out.emplace_back(word);
  }
  return out;
}

}  // namespace kolvi::layout_fix::short_words

namespace kolvi::layout_fix::short_punct {

const std::vector<std::u32string>& signed_openers() {
  static const std::vector<std::u32string> openers = {U"oh", U"no", U"ah", U"so", U"ay", U"ya"};
  return openers;
}

}  // namespace kolvi::layout_fix::short_punct
