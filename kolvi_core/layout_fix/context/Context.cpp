#include "layout_fix/context/Context.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::context {

namespace {

// A language, or one of Both, Neither, Unclear.
struct Kind {
  enum class Tag { Language, Both, Neither, Unclear } tag = Tag::Unclear;
  Language language = Language::En;
  bool operator==(const Kind& other) const {
    return tag == other.tag && (tag != Tag::Language || language == other.language);
  }
};

Kind of(Language language) { return {Kind::Tag::Language, language}; }

Kind classify(const Current& c, std::u32string_view typed, std::u32string_view converted, const KnownTable& known) {
  const auto t = kind_answer(known, c.typed_language, typed);
  const auto q = kind_answer(known, c.other_language, converted);
  if (t == Answer::Unasked || q == Answer::Unasked) return {};
  const bool ty = t == Answer::Yes, qy = q == Answer::Yes;
  if (typed != converted) {
    if (ty && qy) return {Kind::Tag::Both};
    if (ty) return of(c.typed_language);
    if (qy) return {};
    return {Kind::Tag::Neither};
  }
  if (ty && !qy) return of(c.typed_language);
  if (!ty && qy) return of(c.other_language);
  return {};
}

std::vector<Kind> history_kinds(const Current& c, const std::vector<history::HistoryWord>& words,
                                const KnownTable& known) {
  std::vector<Kind> kinds;
  for (const auto& word : words) {
    const auto pair = history_word(word, c.other_layout);
    kinds.push_back(pair ? classify(c, std::get<0>(*pair), std::get<1>(*pair), known) : Kind{});
  }
  return kinds;
}

std::size_t count(const std::vector<Kind>& kinds, const Kind& kind, std::size_t from = 0) {
  return static_cast<std::size_t>(std::count(kinds.begin() + static_cast<std::ptrdiff_t>(std::min(from, kinds.size())),
                                             kinds.end(), kind));
}

}  // namespace

std::optional<Current> current(const std::vector<Key>& keys, std::size_t bare_start, std::size_t bare_end,
                               const std::optional<Boundary>& boundary, const Layout& active,
                               const std::vector<const Layout*>& others) {
  if (active.language == Language::En) return std::nullopt;
  const auto neighbour = std::find_if(others.begin(), others.end(), [&](const Layout* l) {
    return l->language != Language::En && l->language != active.language;
  });
  if (neighbour == others.end() || !boundary || bare_start >= bare_end) return std::nullopt;
  const Layout& other = **neighbour;
  const std::vector<Key> bare(keys.begin() + static_cast<std::ptrdiff_t>(bare_start),
                              keys.begin() + static_cast<std::ptrdiff_t>(bare_end));
  const auto typed = keys::read(active, bare);
  const auto converted = keys::read(other, bare);
  if (!typed || !converted || !score::fits_alphabet(other.language, *converted)) return std::nullopt;
  const std::vector<Key> before(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(bare_start));
  const std::vector<Key> after(keys.begin() + static_cast<std::ptrdiff_t>(bare_end), keys.end());
  return Current{*typed, *converted, other.id, keys::printed(other, active, before, *converted, after, boundary),
                 other.language, active.language};
}

std::optional<std::tuple<std::u32string, std::u32string, const history::Reading*>> history_word(
    const history::HistoryWord& word, const std::string& layout_id) {
  if (word.is_protected || word.bare.empty()) return std::nullopt;
  const auto found = word.conversions.find(layout_id);
  if (found == word.conversions.end()) return std::nullopt;
  for (const auto& reading : found->second.readings) {
    if (reading.chars.size() == word.bare.size()) return std::make_tuple(word.bare, reading.chars, &reading);
  }
  return std::nullopt;
}

Answer kind_answer(const KnownTable& known, Language language, std::u32string_view chars) {
  if (chars.size() < 3) return short_words::is_frequent(language, chars) ? Answer::Yes : Answer::No;
  return lookup(known, language, filters::check_text(chars));
}

std::optional<Language> evidence_of(const Current& c, const history::HistoryWord& word, const KnownTable& known) {
  const auto pair = history_word(word, c.other_layout);
  if (!pair) return std::nullopt;
  const auto& [typed, read, reading] = *pair;
  const auto first = kind_answer(known, c.typed_language, typed);
  const auto second = kind_answer(known, c.other_language, read);
  if (first == Answer::Unasked || second == Answer::Unasked) return std::nullopt;
  if (first == Answer::Yes && second == Answer::No) return c.typed_language;
  if (typed == read && first == Answer::No && second == Answer::Yes) return c.other_language;
  return std::nullopt;
}

std::optional<Outcome> decide(const Current& c, const std::vector<history::HistoryWord>& words, const KnownTable& known) {
  const Kind e = classify(c, c.typed, c.converted, known);
  const auto kinds = history_kinds(c, words, known);
  const std::size_t n = kinds.size();
  const Kind r = of(c.typed_language), q = of(c.other_language);
  const auto nr = count(kinds, r), nq = count(kinds, q);
  switch (e.tag) {
    case Kind::Tag::Unclear:
      return std::nullopt;
    case Kind::Tag::Both:
      if (n == 0 || nr > 0) return std::nullopt;
      return nq >= 2 ? std::optional<Outcome>(ConvertWord{}) : std::nullopt;
    case Kind::Tag::Neither: {
      if (c.typed.size() < 5 || !text::is_lower_letter(c.typed.front())) return std::nullopt;
      const bool u = n > 0 && nr == 0 && nq >= 2;
      if (lexicon::near_form(c.other_language, text::lower(c.converted)) &&
          !lexicon::near_form(c.typed_language, text::lower(c.typed)) && nq > 0) {
        return u || nr <= nq ? std::optional<Outcome>(ConvertWord{}) : std::nullopt;
      }
      return u ? std::optional<Outcome>(ConvertWord{}) : std::nullopt;
    }
    case Kind::Tag::Language:
      break;
  }
  if (e == r) return std::nullopt;
  std::size_t i = 0;
  while (i < n && kinds[i] == q) ++i;
  if (i < n && kinds[i].tag == Kind::Tag::Both) {
    const auto pair = history_word(words[i], c.other_layout);
    if (pair && count(kinds, r, i + 1) == 0 && i + count(kinds, q, i + 1) >= 1) {
      history::RunReplacement run;
      run.typed = words[i].text;
      run.replacement = std::get<2>(*pair)->text;
      for (std::size_t k = i; k-- > 0;) {
        run.typed += words[k].text;
        run.replacement += words[k].text;
      }
      run.count = i + 1;
      return run;
    }
  }
  if (n == 0 || text::is_upper_letter(c.typed.front())) return std::nullopt;
  std::size_t j = 0;
  while (j < n && kinds[j] == q) {
    const auto pair = history_word(words[j], c.other_layout);
    if (pair && !words[j].first_of_run && !std::get<0>(*pair).empty() && text::is_upper_letter(std::get<0>(*pair).front())) {
      break;
    }
    ++j;
  }
  if (j >= 1 && nr == 0) return SwitchLayout{};
  return std::nullopt;
}

bool keeps_for_neighbours(const Current& c, const std::vector<history::HistoryWord>& words, const KnownTable& known) {
  const auto kinds = history_kinds(c, words, known);
  return count(kinds, of(c.typed_language)) >= 2 && count(kinds, of(c.other_language)) == 0;
}

}  // namespace kolvi::layout_fix::context
