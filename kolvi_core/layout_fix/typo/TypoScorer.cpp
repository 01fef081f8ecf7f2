#include "layout_fix/typo/TypoScorer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoCandidates.h"
#include "layout_fix/typo/TypoChannel.h"
#include "layout_fix/typo/TypoChoice.h"
#include "layout_fix/typo/TypoDecide.h"
#include "layout_fix/typo/TypoNumbers.h"
#include "layout_fix/typo/TypoScreen.h"
#include "layout_fix/typo_recheck/TypoRecheck.h"

namespace kolvi::layout_fix::typo_scorer {

namespace {

using typo::numbers::one_decimal;
using typo::numbers::shortest;
using typo_screen::Screened;

struct Candidate {
  std::u32string word;
  std::u32string letters;
};

struct CandidateList {
  std::vector<Candidate> list;
  std::vector<std::u32string> seen;

  void push(std::u32string word) {
    auto letters = typo_candidates::lower(word);
    if (std::find(seen.begin(), seen.end(), letters) != seen.end()) return;
    seen.push_back(letters);
    list.push_back({std::move(word), std::move(letters)});
  }
};

bool has_upper(std::u32string_view chars) { return std::any_of(chars.begin(), chars.end(), text::is_upper_letter); }

CandidateList candidates(const Screened& s, const typo::TypoRequest& request, const ScorerProfile& profile) {
  const Language language = s.layout->language;
  CandidateList c;
  c.list.push_back({s.bare(), s.letters});
  c.seen.push_back(s.letters);
  for (const auto& guess : typo::first_guesses(request, s.tuning.max_guesses)) {
    auto chars = text::utf32(guess);
    if (chars.empty() || !typo_candidates::fits_language(chars, language)) continue;
    if (s.capitalised && !has_upper(chars)) chars = typo_candidates::with_case(chars, true);
    c.push(std::move(chars));
  }
  if (!lexicon::is_loaded(language)) return c;
  const auto seen_before = c.seen;
  std::vector<std::pair<float, std::string>> found;
  for (auto& near : lexicon::search(language, s.letters)) {
    const auto chars = text::utf32(near.word);
    if (std::find(seen_before.begin(), seen_before.end(), chars) != seen_before.end()) continue;
    found.emplace_back(typo_cost::cost(s.letters, chars, *s.layout), std::move(near.word));
  }
  std::stable_sort(found.begin(), found.end());
  for (std::size_t i = 0; i < found.size() && i < profile.lexicon_candidates; ++i) {
    c.push(typo_candidates::with_case(text::utf32(found[i].second), s.capitalised));
  }
  return c;
}

std::u32string left_of(const typo::TypoRequest& request, const Screened& s) {
  std::vector<typo_recheck::SegmentWord> words;
  for (const auto& item : request.history) {
    if (!item.boundary) {
      words.clear();
      break;
    }
    std::optional<char32_t> c;
    if (*item.boundary == "tab") c = U'\t';
    else if (*item.boundary == "enter") c = U'\n';
    else if (const auto key = Key::parse(*item.boundary)) c = s.layout->lookup(*key);
    else {
      words.clear();
      break;
    }
    words.push_back({item.keys, *item.boundary, item.space_after && c != U' ', std::nullopt});
  }
  return typo_recheck::judge_before(words, words.size(), *s.layout) + s.typed.substr(0, s.bare_start);
}

// Higher first under IEEE total order.
std::int64_t total_order_key(double value) {
  const auto bits = std::bit_cast<std::int64_t>(value);
  return bits < 0 ? bits ^ 0x7FFFFFFFFFFFFFFF : bits;
}

struct Rule {
  std::optional<Json> replacement;
  std::u32string word;
};

// What the standard decision would do with the same request.
Rule current_rule(const typo::TypoRequest& request, const Layouts& layouts) {
  auto outcome = typo_screen::screen(request, layouts, typo::tuning);
  const auto* s = std::get_if<Screened>(&outcome);
  if (s == nullptr) return {};
  const typo_choice::TypedWord typed{s->letters, s->positions, s->capitalised};
  const auto choice = typo_choice::choose_why(typed, typo::first_guesses(request, s->tuning.max_guesses),
                                              request.known.value_or(std::vector<std::string>{}), *s->layout, s->tuning);
  const auto* chosen = std::get_if<typo_choice::Choice>(&choice);
  if (chosen == nullptr) return {};
  const auto word = text::utf32(chosen->word);
  return {s->replacement(word, chosen->alternatives), word};
}

Json model_replacement(const Screened& s, const typo::TypoRequest& request, const CandidateList& c, std::size_t best) {
  std::vector<std::u32string> guesses;
  for (const auto& g : typo::first_guesses(request, s.tuning.max_guesses)) guesses.push_back(text::lower(text::utf32(g)));
  std::vector<std::string> alternatives;
  for (std::size_t i = 1; i < c.list.size(); ++i) {
    if (std::find(guesses.begin(), guesses.end(), text::lower(c.list[i].word)) == guesses.end()) continue;
    if (i != best) alternatives.push_back(text::utf8(c.list[i].word));
    break;
  }
  return s.replacement(c.list[best].word, alternatives);
}

Json third_stage(const Screened& s, const typo::TypoRequest& request, const Layouts& layouts, const CandidateList& c,
                 const ScorerProfile& profile) {
  const auto& scores = *request.scores;
  if (scores.size() != c.list.size()) throw RequestRefused{};
  if (c.list.size() < 2) return typo_screen::keep(request.explain, "модель: нет кандидатов");
  std::vector<double> v(c.list.size(), 0.0);
  std::size_t best = 1;
  for (std::size_t i = 1; i < c.list.size(); ++i) {
    const double cost = typo_cost::cost(s.letters, c.list[i].letters, *s.layout);
    v[i] = scores[i] - profile.cost_weight * cost;
    if (total_order_key(v[i]) > total_order_key(v[best])) best = i;
  }
  double second = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < c.list.size(); ++i) {
    if (i != best && !std::isnan(v[i]) && v[i] > second) second = v[i];
  }
  const double advantage = v[best] - scores[0];
  const double lead = v[best] - second;
  const Language language = s.layout->language;
  const bool passes = advantage >= profile.min_advantage(language) && lead >= profile.min_lead;
  const Rule rule = current_rule(request, layouts);
  if (profile.rule_first(language)) {
    if (rule.replacement) return *rule.replacement;
    if (passes) return model_replacement(s, request, c, best);
  } else {
    if (passes) return model_replacement(s, request, c, best);
    if (rule.replacement && advantage >= 0 && text::lower(rule.word) == text::lower(c.list[best].word)) {
      return *rule.replacement;
    }
  }
  if (!request.explain) return typo_screen::keep(false, {});
  const std::string rule_text = rule.replacement ? "нынешнее правило выбрало «" + text::utf8(rule.word) + "»"
                                                 : std::string("нынешнее правило не заменяет");
  return typo_screen::keep(true, "модель: лучший «" + text::utf8(c.list[best].word) + "» v=" + one_decimal(v[best]) +
                                     ", набранное " + one_decimal(scores[0]) + "; перевес " + one_decimal(advantage) +
                                     " (нужен " + shortest(profile.min_advantage(language)) + "), отрыв от второго " +
                                     one_decimal(lead) + " (нужен " + shortest(profile.min_lead) + "); " + rule_text);
}

}  // namespace

double ScorerProfile::min_advantage(Language language) const {
  if (language == Language::Ru) return min_advantage_ru;
  if (language == Language::Uk) return min_advantage_uk;
  return min_advantage_other;
}

bool ScorerProfile::rule_first(Language language) const {
  if (language == Language::Ru) return rule_first_ru;
  if (language == Language::Uk) return rule_first_uk;
  return false;
}

std::optional<ScorerProfile> profile_named(std::string_view name) {
  if (name == "term-judge-qwen3-1.7b-v1") return ScorerProfile{6.0, 3.0, 6.0, 13.0, 25.0, 8, true, true};
  if (name == "qwen3-0.6b") return ScorerProfile{6.0, 3.0, 4.0, 11.5, 16.5, 8, false, false};
  return std::nullopt;
}

Json scored(const typo::TypoRequest& request, const Layouts& layouts, const ScorerProfile& profile) {
  if (!request.typed_known) {
    if (request.guesses || request.known) throw RequestRefused{};
    return typo::decide(request, layouts, typo::scorer_tuning);
  }
  auto outcome = typo_screen::screen(request, layouts, typo::scorer_tuning);
  if (auto* answer = std::get_if<Json>(&outcome)) return std::move(*answer);
  if (const auto* keep = std::get_if<typo_screen::KeepReason>(&outcome)) {
    return typo_screen::keep(request.explain, keep->text);
  }
  const auto& s = std::get<Screened>(outcome);
  const auto c = candidates(s, request, profile);
  if (request.scores) return third_stage(s, request, layouts, c, profile);
  if (c.list.size() < 2) return typo_screen::keep_answer(request.explain, s.tuning.max_guesses, request);
  Json words = Json::array();
  for (const auto& candidate : c.list) words.push_back(text::utf8(candidate.word));
  return Json{{"action", "score"}, {"candidates", std::move(words)}, {"left", text::utf8(left_of(request, s))}};
}

}  // namespace kolvi::layout_fix::typo_scorer
