#include "layout_fix/typo/TypoChoice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoCandidates.h"
#include "layout_fix/typo/TypoNumbers.h"
#include "layout_fix/typo/TypoScreen.h"

namespace kolvi::layout_fix::typo_choice {

namespace {

using typo_candidates::CaseShape;
using typo_candidates::EditKind;
using typo_channel::EditClass;

constexpr const char* kNoCandidates = "нет кандидатов";

std::uint32_t frequency_of(Language language, std::u32string_view word) {
  const auto entry = freq::lookup(language, word);
  return entry ? entry->count : 0;
}

float swap_share(Language language) {
  switch (language) {
    case Language::En: return 736544.0F / 1373118.0F;
    case Language::Ru: return 871592.0F / 1556868.0F;
    case Language::Uk: return 244946.0F / 449836.0F;
    default: return 0.0F;
  }
}

float prior(const typo_channel::Classification& c, const Layout& layout) {
  const bool shared = is_layout_language(layout.language);
  const float r = swap_share(layout.language);
  switch (c.edit) {
    case EditClass::RowNeighbour: return 0.0875F;
    case EditClass::Vertical: return 0.02125F;
    case EditClass::Mirror: return std::bit_cast<float>(0x3CA3D70AU);
    case EditClass::Far: return 0.22F / typo_channel::other_key_divisor(layout, c);
    case EditClass::Omission: return 0.24F;
    case EditClass::OmissionDoubled: return std::bit_cast<float>(0x3E9374BDU);
    case EditClass::InsertNeighbour: return std::bit_cast<float>(0x3C962FCAU);
    case EditClass::InsertRepeat: return std::bit_cast<float>(0x3CA3D70BU);
    case EditClass::InsertOther: return 0.07F / typo_channel::other_key_divisor(layout, c);
    case EditClass::SwapCrossHand: return shared ? 0.048F / r : 0.048F;
    case EditClass::SwapSameHand:
    case EditClass::SwapThroughOne: return shared ? 0.012F / (1.0F - r) : 0.012F;
  }
  return 0.22F;
}

std::size_t letter_count(std::u32string_view letters) {
  return static_cast<std::size_t>(std::count_if(letters.begin(), letters.end(), text::is_letter));
}

struct Examined {
  std::u32string word;
  std::optional<std::size_t> guess;
};

std::vector<Examined> examined_words(const TypedWord& typed, const std::vector<std::string>& guesses,
                                     const std::vector<std::string>& known, const Layout& layout,
                                     const typo::Tuning& tuning) {
  const Language language = layout.language;
  const auto variants = typo_candidates::variants(typed.letters, typed.positions, layout, tuning, false);
  std::vector<std::u32string> pool;
  if (!tuning.ignore_known) {
    for (const auto& word : known) {
      const auto chars = text::utf32(word);
      if (std::find(variants.begin(), variants.end(), text::lower(chars)) != variants.end()) pool.push_back(chars);
    }
  }
  for (auto& word : known_by_frequency(variants, language)) pool.push_back(std::move(word));
  const std::size_t longer = (language == Language::Ru || language == Language::Uk) ? 5 : 4;
  if (letter_count(typed.letters) >= longer) {
    typo::Tuning swaps = tuning;
    swaps.edit_kinds = {false, false, false, tuning.edit_kinds[3]};
    const auto second = typo_candidates::variants(typed.letters, typed.positions, layout, swaps, false);
    for (auto& word : known_by_frequency(second, language)) pool.push_back(std::move(word));
    if (lexicon::is_loaded(language)) {
      for (const auto& word : second) {
        if (!freq::lookup(language, word) && lexicon::contains(language, text::utf8(word))) pool.push_back(word);
      }
    }
  }
  std::vector<Examined> out;
  for (std::size_t i = 0; i < guesses.size() && i < tuning.max_guesses; ++i) out.push_back({text::utf32(guesses[i]), i});
  for (auto& word : pool) out.push_back({std::move(word), std::nullopt});
  return out;
}

float mean_cost(Language language, std::u32string_view letters) { return score::score(language, letters).cost; }

// The first failing screen test's reason, or nothing when the word passes.
std::optional<std::string> rejection(const TypedWord& typed, const Examined& e, const std::u32string& letters,
                                     const std::optional<EditKind>& kind, const Layout& layout,
                                     const typo::Tuning& tuning) {
  if (e.word.empty() || !typo_candidates::fits_language(e.word, layout.language)) return "буквы не языка раскладки";
  const auto shape = typo_candidates::case_of(e.word);
  if (shape == CaseShape::Other) return "ВСЕ ЗАГЛАВНЫЕ или смешанный регистр";
  if (letters == typed.letters) return "то же слово";
  if (!kind) return "не одна правка (или замена не на соседнюю клавишу)";
  if (!tuning.edit_kinds[static_cast<std::size_t>(*kind)]) return "этот вид правки выключен";
  if (*kind != EditKind::Transposition && tuning.min_gain) {
    const float own = mean_cost(layout.language, letters), base = mean_cost(layout.language, typed.letters);
    if (own > base - *tuning.min_gain) {
      return "min_gain: тройки " + typo::numbers::one_decimal(own) + " против набранного " + typo::numbers::one_decimal(base) +
             ", нужен запас " + typo::numbers::shortest(*tuning.min_gain);
    }
  }
  if (shape == CaseShape::Capitalised && !typed.capitalised && !tuning.names) return "имена выключены";
  return std::nullopt;
}

std::string label(const std::optional<std::size_t>& guess) {
  return guess ? "подсказка " + std::to_string(*guess) : "свой вариант";
}

// Higher scores first under IEEE total order.
std::int32_t total_order_key(float value) {
  const auto bits = std::bit_cast<std::int32_t>(value);
  return bits < 0 ? bits ^ 0x7FFFFFFF : bits;
}

struct Ranked {
  std::vector<const Candidate*> kept;
  std::uint32_t top = 0;  // the highest frequency kept
};

Ranked kept_of(const std::vector<Candidate>& candidates) {
  const auto plain = std::count_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return !c.rare; });
  Ranked ranked;
  for (const auto& c : candidates) {
    if (c.rare) continue;
    if (c.unverified_name && !(c.guess == 0U && plain == 1)) continue;
    ranked.kept.push_back(&c);
    ranked.top = std::max(ranked.top, c.frequency);
  }
  return ranked;
}

std::vector<const Candidate*> channel_order(std::vector<const Candidate*> list) {
  std::stable_sort(list.begin(), list.end(), [](const Candidate* a, const Candidate* b) {
    if ((a->frequency != 0) != (b->frequency != 0)) return a->frequency != 0;
    return total_order_key(a->score) > total_order_key(b->score);
  });
  return list;
}

std::variant<Choice, std::string> pick(const std::vector<Candidate>& candidates, const typo::Tuning& tuning) {
  if (tuning.single_candidate_only && candidates.size() > 1) return std::string("single_candidate_only: больше одного кандидата");
  if (candidates.empty()) return std::string(kNoCandidates);
  auto order = kept_of(candidates).kept;
  if (order.empty()) return std::string(kNoCandidates);
  std::stable_sort(order.begin(), order.end(),
                   [](const Candidate* a, const Candidate* b) { return a->frequency > b->frequency; });
  const Candidate* top = order.front();
  const Candidate* chosen = nullptr;
  if (order.size() == 1) {
    chosen = top;
  } else if (top->frequency != 0 && tuning.tie * static_cast<float>(order[1]->frequency) < static_cast<float>(top->frequency)) {
    if (!tuning.channel) {
      chosen = top;
    } else {
      order = channel_order(order);
      const auto in_band = [&](const Candidate* c) {
        return c->frequency != 0 && tuning.band * static_cast<float>(c->frequency) >= static_cast<float>(top->frequency);
      };
      const auto c = std::find_if(order.begin(), order.end(), in_band);
      if (c == order.end()) return std::string(kNoCandidates);
      const auto c2 = std::find_if(c + 1, order.end(), in_band);
      chosen = (c2 != order.end() && (*c2)->score == (*c)->score) ? top : *c;
    }
  } else {
    const auto first = std::find_if(order.begin(), order.end(), [&](const Candidate* c) {
      return c->guess == 0U && tuning.tie * static_cast<float>(c->frequency) >= static_cast<float>(top->frequency);
    });
    if (first == order.end()) return std::string("ничья по частоте, первой подсказки macOS нет среди лучших");
    chosen = *first;
    if (tuning.channel) order = channel_order(order);
  }
  Choice choice{text::utf8(chosen->word), {}};
  for (const Candidate* c : order) {
    if (choice.alternatives.size() >= tuning.max_alternatives) break;
    if (c == chosen || (tuning.alternatives_first_guess_only && c->guess != 0U)) continue;
    choice.alternatives.push_back(text::utf8(c->word));
  }
  return choice;
}

void extend_trace(Trace& trace, const std::vector<Candidate>& candidates, const typo::Tuning& tuning) {
  const std::uint32_t top = kept_of(candidates).top;
  for (const auto& c : candidates) {
    std::string& line = trace[c.trace_line];
    if (tuning.channel) {
      line += ", вид ошибки " + std::string(typo_channel::name(c.edit));
      if (c.frequency != 0) {
        line += tuning.band * static_cast<float>(c.frequency) >= static_cast<float>(top)
                    ? ", оценка " + typo::numbers::four_decimals(c.score)
                    : ", вне полосы частоты, в выборе по оценке не участвует";
      }
    }
    if (c.rare) line += ", rare_* отсёк";
    if (c.named_when_added) line += ", непроверенное имя";
  }
}

}  // namespace

std::vector<std::u32string> known_by_frequency(const std::vector<std::u32string>& words, Language language) {
  std::vector<std::u32string> out;
  for (const auto& word : words) {
    if (word.find(U'ё') != std::u32string::npos) {
      std::u32string plain = word;
      std::replace(plain.begin(), plain.end(), U'ё', U'е');
      if (std::find(words.begin(), words.end(), plain) != words.end()) continue;
    }
    const auto entry = freq::lookup(language, word);
    if (!entry) continue;
    out.push_back(entry->capitalised ? typo_candidates::with_case(word, true) : word);
  }
  return out;
}

std::vector<Candidate> candidates_traced(const TypedWord& typed, const std::vector<std::string>& guesses,
                                         const std::vector<std::string>& known, const Layout& layout,
                                         const typo::Tuning& tuning, Trace* trace) {
  const Language language = layout.language;
  const float typed_cost = mean_cost(language, typed.letters);
  std::vector<Candidate> out;
  for (const auto& e : examined_words(typed, guesses, known, layout, tuning)) {
    const auto letters = typo_candidates::lower(e.word);
    const auto kind = typo_candidates::one_edit(typed.letters, typed.positions, letters, layout, tuning.strict_omission);
    if (const auto reason = rejection(typed, e, letters, kind, layout, tuning)) {
      if (trace) trace->push_back(text::utf8(e.word) + " [" + label(e.guess) + "]: отброшен — " + *reason);
      continue;
    }
    Candidate c;
    c.guess = e.guess;
    c.letters = letters;
    if (typo_candidates::case_of(e.word) == CaseShape::Capitalised && !typed.capitalised) {
      const auto entry = freq::lookup(language, letters);
      c.word = entry && !entry->capitalised ? letters : typo_candidates::with_case(letters, true);
      c.unverified_name = !entry;
    } else {
      c.word = typo_candidates::with_case(letters, typed.capitalised);
    }
    const auto earlier = std::find_if(out.begin(), out.end(), [&](const Candidate& o) { return o.letters == letters; });
    if (earlier != out.end()) {
      if (!earlier->guess) earlier->guess = c.guess;
      if (!c.word.empty() && text::is_lower_letter(c.word.front())) {
        earlier->word = c.word;
        earlier->unverified_name = false;
      }
      continue;
    }
    c.frequency = frequency_of(language, c.word);
    if (c.frequency == 0) {
      const bool swap_escape = *kind == EditKind::Transposition &&
                               (c.guess.has_value() || lexicon::contains(language, text::utf8(letters)));
      const bool gain_escape = (!tuning.rare_first_guess_only || c.guess == 0U) &&
                               (!tuning.rare_gain || mean_cost(language, letters) <= typed_cost - *tuning.rare_gain);
      c.rare = !(swap_escape || gain_escape);
    }
    const auto classification = typo_channel::classify_edit(typed.letters, typed.positions, letters, layout);
    c.edit = classification.edit;
    c.score = tuning.channel
                  ? std::log(prior(classification, layout)) +
                        std::log(static_cast<float>(static_cast<double>(c.frequency) + 1.0))
                  : static_cast<float>(c.frequency);
    c.named_when_added = c.unverified_name;
    if (trace) {
      c.trace_line = trace->size();
      trace->push_back(text::utf8(c.word) + " [" + label(c.guess) + "]: частота " + std::to_string(c.frequency));
    }
    out.push_back(std::move(c));
  }
  if (trace) extend_trace(*trace, out, tuning);
  return out;
}

std::variant<Choice, std::string> choose_why(const TypedWord& typed, const std::vector<std::string>& guesses,
                                             const std::vector<std::string>& known, const Layout& layout,
                                             const typo::Tuning& tuning) {
  return pick(candidates_traced(typed, guesses, known, layout, tuning, nullptr), tuning);
}

std::string explain_sources(const TypedWord& typed, const std::vector<std::string>& guesses,
                            const std::vector<std::string>& known, const Layout& layout, const typo::Tuning& tuning) {
  Trace trace;
  candidates_traced(typed, guesses, known, layout, tuning, &trace);
  std::vector<std::string> shown(guesses.begin(), guesses.begin() + static_cast<std::ptrdiff_t>(
                                                                        std::min(guesses.size(), tuning.max_guesses)));
  std::string lines;
  for (std::size_t i = 0; i < trace.size(); ++i) lines += (i > 0 ? "; " : "") + trace[i];
  return "подсказки macOS " + typo_screen::quoted_list(shown, false) + "; " + lines;
}

}  // namespace kolvi::layout_fix::typo_choice
