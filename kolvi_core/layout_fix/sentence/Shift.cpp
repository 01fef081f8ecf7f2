#include "layout_fix/sentence/Shift.h"

#include <algorithm>

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/sentence/Split.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/Tuning.h"
#include "layout_fix/typo/TypoCandidates.h"

namespace kolvi::layout_fix::sentence::shift {

std::optional<Word> Word::make(std::u32string_view text) {
  if (text.empty()) return std::nullopt;
  Word w;
  for (const char32_t c : text) {
    if (!text::is_letter(c) || c == U'\u02BC') return std::nullopt;
    w.lower += text::lower(std::u32string(1, c));
  }
  w.letters = text;
  return w;
}

std::optional<Pair> pair(const StepContext& context, const InnerPeriods& inner) {
  const auto& text = context.request.text;
  const auto& window = context.window;
  const auto& units = context.units;
  if (!context.request.fix_typos || window.size() < 2 || units.size() < 2) return std::nullopt;
  const Unit& first = units[units.size() - 2];
  const Unit& second = units.back();
  if (!(first.range == window[window.size() - 2]) || !(second.range == window.back())) return std::nullopt;
  if (first.layout != second.layout) return std::nullopt;
  if (!split::followed_by_space(text, second.range)) return std::nullopt;
  if (text.substr(first.range.end, second.range.start - first.range.end) != " ") return std::nullopt;
  const auto parts = split::letters_and_tail(chars_in(text, second.range));
  if (!parts) return std::nullopt;
  auto left = Word::make(chars_in(text, first.range));
  auto right = Word::make(parts->first);
  if (!left || !right) return std::nullopt;
  const std::size_t total = left->letters.size() + right->letters.size();
  if (total < 4 || total > 47) return std::nullopt;
  if (context.never.contains(left->lower) || context.never.contains(right->lower)) return std::nullopt;
  if (split::has_upper_after_first(left->letters) ||
      std::any_of(right->letters.begin(), right->letters.end(), text::is_upper_letter)) {
    return std::nullopt;
  }
  if (text::is_upper_letter(left->letters.front()) && first.range.start != sentence_start(text, inner, false)) {
    return std::nullopt;
  }
  Pair p;
  p.language = context.layouts.at(first.layout).language;
  p.guards = split::guards(p.language);
  p.left = std::move(*left);
  p.right = std::move(*right);
  p.tail = parts->second;
  p.layout = first.layout;
  p.left_keys = first.keys;
  p.right_keys = second.keys;
  p.start = first.range.start;
  p.end = second.range.end;
  return p;
}

std::optional<std::size_t> best_boundary(const Pair& p) {
  const std::u32string j = p.left.lower + p.right.lower;
  const std::size_t n = j.size(), b0 = p.left.lower.size();
  for (std::size_t d = 1; d <= 2; ++d) {
    std::vector<std::pair<double, std::size_t>> found;
    for (const std::size_t b : {d < b0 ? b0 - d : 0, b0 + d < n ? b0 + d : 0}) {
      if (b == 0) continue;
      if (const auto score = split::pair_score(split::kShift, p.language, j.substr(0, b), j.substr(b))) {
        found.emplace_back(*score, b);
      }
    }
    if (found.empty()) continue;
    if (found.size() == 1) return found.front().second;
    const bool second_better = std::strong_order(found[1].first, found[0].first) == std::strong_ordering::greater;
    const auto& better = second_better ? found[1] : found[0];
    const auto& other = second_better ? found[0] : found[1];
    if (better.first - other.first >= split::kMargin) return better.second;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<bool> unknown_to_dictionary(const std::vector<Language>& guards, const Word& word,
                                          const KnownTable& known) {
  bool unknown = true;
  for (const Language g : guards) {
    const Answer lower = lookup(known, g, word.lower);
    if (lower == Answer::Unasked) return std::nullopt;
    unknown = unknown && lower == Answer::No && lookup(known, g, word.letters) != Answer::Yes;
  }
  return unknown;
}

namespace {

// Nothing: not answered, which ends the decision.
std::optional<bool> word_unknown(const Pair& p, const Word& w, const KnownTable& known) {
  if (w.lower.size() >= 3) {
    if (split::known_locally(p.guards, w.lower)) return false;
    return unknown_to_dictionary(p.guards, w, known);
  }
  const bool known_short = std::any_of(p.guards.begin(), p.guards.end(), [&](Language g) {
    return short_words::is_protected_short(g, w.lower) || split::part_count(split::kShift, g, w.lower).first;
  });
  return !known_short;
}

// One substitution or transposition from a frequent word: a plain typo.
std::optional<bool> plain_typo(const Pair& p, const Word& w, const std::vector<std::string>& keys,
                               const Layouts& layouts) {
  typo::Tuning tuning = typo::tuning(p.language);
  tuning.edit_kinds = {true, false, false, true};
  if (w.lower.size() < tuning.min_len) return false;
  if (keys.size() < w.letters.size()) return std::nullopt;
  const Layout& layout = layouts.at(p.layout);
  std::vector<std::uint16_t> positions;
  for (std::size_t i = 0; i < w.letters.size(); ++i) {
    const auto key = Key::parse(keys[i]);
    if (!key) return std::nullopt;
    positions.push_back(layout.position_of(key->code));
  }
  const auto variants = typo_candidates::variants(w.lower, positions, layout, tuning, false);
  return std::any_of(variants.begin(), variants.end(),
                     [&](const std::u32string& v) { return freq::lookup(p.language, v).has_value(); });
}

}  // namespace

std::optional<Replacement> decide(const StepContext& context, const KnownTable& known, const InnerPeriods& inner) {
  const auto p = pair(context, inner);
  if (!p) return std::nullopt;
  const auto b = best_boundary(*p);
  if (!b) return std::nullopt;
  if (split::known_locally(p->guards, p->left.lower + p->right.lower)) return std::nullopt;
  const auto left_unknown = word_unknown(*p, p->left, known);
  if (!left_unknown) return std::nullopt;
  std::optional<bool> right_unknown;
  if (p->right.lower.size() >= 3 && split::known_locally(p->guards, p->right.lower)) {
    if (!*left_unknown) return std::nullopt;
    right_unknown = false;
  } else {
    right_unknown = word_unknown(*p, p->right, known);
    if (!right_unknown) return std::nullopt;
  }
  if (!*left_unknown && !*right_unknown) return std::nullopt;
  if (*left_unknown != *right_unknown && split::decide(context, known, inner)) return std::nullopt;
  for (const auto& [unknown, word, keys] : {std::tuple{*left_unknown, &p->left, &p->left_keys},
                                            std::tuple{*right_unknown, &p->right, &p->right_keys}}) {
    if (!unknown) continue;
    const auto typo = plain_typo(*p, *word, *keys, context.layouts);
    if (!typo || *typo) return std::nullopt;
  }
  const std::u32string joined = p->left.letters + p->right.letters;
  if (*b >= joined.size()) return std::nullopt;
  const auto text = joined.substr(0, *b) + U" " + joined.substr(*b) + p->tail;
  return Replacement{{p->start, p->end}, text::utf8(text), std::nullopt};
}

}  // namespace kolvi::layout_fix::sentence::shift
