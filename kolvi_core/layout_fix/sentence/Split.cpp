#include "layout_fix/sentence/Split.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::sentence::split {

const Thresholds kSplit{4, 4, 7, 4, 27, 100, 3, 10, 3};
const Thresholds kShift{4, 3, 2, 2, 8, 100, 1, 1, 1};

namespace {

constexpr std::uint32_t kNever = std::numeric_limits<std::uint32_t>::max();

std::uint32_t base(const Thresholds& t, Language language) {
  switch (language) {
    case Language::Ru: return t.base_ru;
    case Language::Uk: return t.base_uk;
    case Language::En: return t.base_en;
    default: return kNever;
  }
}

std::uint32_t factor(const Thresholds& t, Language language) {
  switch (language) {
    case Language::Ru: return t.factor_ru;
    case Language::Uk: return t.factor_uk;
    default: return t.factor_en;
  }
}

std::u32string without_yo(std::u32string_view text) {
  std::u32string out(text);
  std::replace(out.begin(), out.end(), U'ё', U'е');
  return out;
}

bool listed(std::initializer_list<std::u32string_view> list, std::u32string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

std::vector<Language> guards(Language language) {
  switch (language) {
    case Language::En: return {Language::En};
    case Language::Ru: return {Language::Ru, Language::Uk};
    case Language::Uk: return {Language::Uk, Language::Ru};
    default: return {};
  }
}

bool known_locally(const std::vector<Language>& guards, std::u32string_view letters) {
  const std::string text = text::utf8(letters);
  return std::any_of(guards.begin(), guards.end(), [&](Language g) {
    return freq::lookup(g, letters).has_value() || short_words::is_frequent(g, letters) || lexicon::contains(g, text);
  });
}

std::pair<bool, std::uint32_t> part_count(const Thresholds& t, Language language, std::u32string_view letters) {
  const auto entry = freq::lookup(language, letters);
  const std::uint32_t f = entry ? entry->count : 0;
  std::uint32_t threshold = base(t, language);
  if (letters.size() <= 2) threshold = std::max(threshold, t.short_min);
  return {f >= std::max<std::uint32_t>(threshold, 1), f};
}

bool is_not_a_pair(Language language, std::u32string_view left_text, std::u32string_view right_text) {
  const auto left = without_yo(left_text), right = without_yo(right_text);
  if (language == Language::Ru) {
    return listed({U"пол", U"пред"}, left) || listed({U"то", U"либо", U"нибудь", U"таки"}, right) ||
           (listed({U"в", U"во"}, left) && listed({U"вторых", U"третьих", U"четвертых", U"пятых", U"шестых",
                                                  U"седьмых", U"восьмых", U"девятых", U"десятых"},
                                                 right));
  }
  if (language == Language::Uk) {
    return listed({U"пів", U"пред"}, left) || listed({U"небудь"}, right) ||
           (listed({U"по"}, left) && listed({U"перше", U"друге", U"третє", U"четверте"}, right));
  }
  return false;
}

std::optional<double> pair_score(const Thresholds& t, Language language, std::u32string_view left,
                                 std::u32string_view right) {
  if (right.size() == 1) return std::nullopt;
  if (std::max(left.size(), right.size()) < t.min_longer) return std::nullopt;
  if (language != Language::En && language != Language::Ru && language != Language::Uk) return std::nullopt;
  if (is_not_a_pair(language, left, right)) return std::nullopt;
  const auto [left_passes, fl] = part_count(t, language, left);
  if (!left_passes) return std::nullopt;
  const auto [right_passes, fr] = part_count(t, language, right);
  if (!right_passes) return std::nullopt;
  if (std::min(left.size(), right.size()) <= t.short_part) {
    const std::uint32_t f = left.size() < right.size() ? fr : fl;
    const std::uint64_t wide = static_cast<std::uint64_t>(base(t, language)) * factor(t, language);
    const auto needed = static_cast<std::uint32_t>(std::min<std::uint64_t>(wide, kNever));
    if (f < needed) return std::nullopt;
  }
  return std::log(static_cast<double>(fl)) + std::log(static_cast<double>(fr));
}

std::optional<std::size_t> best_split(Language language, std::u32string_view letters) {
  std::vector<std::pair<double, std::size_t>> found;
  for (std::size_t i = 1; i < letters.size(); ++i) {
    if (const auto score = pair_score(kSplit, language, letters.substr(0, i), letters.substr(i))) {
      found.emplace_back(*score, i);
    }
  }
  if (found.empty()) return std::nullopt;
  if (found.size() == 1) return found.front().second;
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::strong_order(a.first, b.first) == std::strong_ordering::greater;
  });
  if (found[0].first - found[1].first >= kMargin) return found[0].second;
  return std::nullopt;
}

std::optional<std::pair<std::u32string, std::u32string>> letters_and_tail(std::u32string_view word) {
  std::size_t n = 0;
  while (n < word.size() && text::is_letter(word[n])) ++n;
  const auto tail = word.substr(n);
  if (tail.find_first_not_of(U"!,:;?") != std::u32string_view::npos) return std::nullopt;
  return std::make_pair(std::u32string(word.substr(0, n)), std::u32string(tail));
}

bool followed_by_space(std::string_view text, Range range) {
  const auto rest = text::utf32(text.substr(range.end));
  return !rest.empty() && std::all_of(rest.begin(), rest.end(), text::is_whitespace);
}

bool has_upper_after_first(std::u32string_view letters) {
  return letters.size() > 1 && std::any_of(letters.begin() + 1, letters.end(), text::is_upper_letter);
}

std::optional<Token> token(const StepContext& context, const InnerPeriods& inner) {
  const auto& text = context.request.text;
  if (!context.request.fix_typos || context.window.empty() || context.units.empty()) return std::nullopt;
  const Unit& last = context.units.back();
  if (!(last.range == context.window.back())) return std::nullopt;
  if (!followed_by_space(text, last.range)) return std::nullopt;
  const auto parts = letters_and_tail(chars_in(text, last.range));
  if (!parts) return std::nullopt;
  const auto& [letters, tail] = *parts;
  if (letters.size() < 6 || letters.size() > 24 || has_upper_after_first(letters)) return std::nullopt;
  if (text::is_upper_letter(letters.front()) && last.range.start != sentence_start(text, inner, false)) {
    return std::nullopt;
  }
  Token t;
  t.language = context.layouts.at(last.layout).language;
  t.guards = guards(t.language);
  t.letters = letters;
  for (const char32_t c : letters) t.lower += text::lower(std::u32string(1, c));
  t.tail = tail;
  t.range = last.range;
  if (context.never.contains(t.lower) || known_locally(t.guards, t.lower)) return std::nullopt;
  return t;
}

std::optional<Replacement> decide(const StepContext& context, const KnownTable& known, const InnerPeriods& inner) {
  const auto t = token(context, inner);
  if (!t) return std::nullopt;
  for (const Language g : t->guards) {
    if (lookup(known, g, t->lower) != Answer::No || lookup(known, g, t->letters) == Answer::Yes) return std::nullopt;
  }
  const auto p = best_split(t->language, t->lower);
  if (!p) return std::nullopt;
  // Lower-casing keeps one character per letter in every split language.
  if (*p >= t->letters.size()) return std::nullopt;
  const auto joined = t->letters.substr(0, *p) + U" " + t->letters.substr(*p) + t->tail;
  return Replacement{t->range, text::utf8(joined), std::nullopt};
}

}  // namespace kolvi::layout_fix::sentence::split
