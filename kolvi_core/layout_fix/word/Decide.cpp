#include "layout_fix/word/Decide.h"

#include <algorithm>
#include <tuple>

#include "layout_fix/freq/Frequency.h"
#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/short_rule/ShortRule.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Candidates.h"
#include "layout_fix/word/FileName.h"
#include "layout_fix/word/Symbols.h"

namespace kolvi::layout_fix::word {

Json replace_answer(const Analysis& a, const std::optional<history::RunReplacement>& run, std::u32string_view text,
                    const std::string& layout) {
  std::u32string old = a.typed, now(text);
  Json answer{{"action", "replace"}, {"switchTo", layout}};
  if (run) {
    old = run->typed + old;
    now = run->replacement + now;
    answer["historyUsed"] = run->count;
  }
  answer["deleteCount"] = text::utf16_length(old);
  answer["text"] = text::utf8(now);
  answer["undo"] = Json{{"deleteCount", text::utf16_length(now)}, {"text", text::utf8(old)}, {"switchTo", a.layout}};
  return answer;
}

Json replacement_answer(const Analysis& a, const WordOption& o) {
  const auto run = history::look_back(a.history, o.layout, o.language, a.language, a.known, true);
  return replace_answer(a, run, o.printed, o.layout);
}

std::optional<Json> by_typo(const Analysis& a) {
  if (!a.bare_check || lookup(a.known, a.language, *a.bare_check) != Answer::No || a.own_or_slip) return std::nullopt;
  const WordOption* chosen = nullptr;
  for (const auto& o : a.options) {
    if (!o.typo_reading || cand_answer(a, o) != Answer::No) continue;
    if (chosen == nullptr || o.layout_rank < chosen->layout_rank) chosen = &o;
  }
  if (chosen == nullptr || !chosen->printed.starts_with(chosen->reading)) return std::nullopt;
  const auto suffix = chosen->printed.substr(chosen->reading.size());
  const auto run = history::look_back(a.history, chosen->layout, chosen->language, a.language, a.known, true);
  return replace_answer(a, run, *chosen->typo_reading + suffix, chosen->layout);
}

std::optional<Json> by_context(const Analysis& a) {
  if (!a.context) return std::nullopt;
  const auto outcome = context::decide(*a.context, a.history, a.known);
  if (!outcome) return std::nullopt;
  if (std::holds_alternative<context::ConvertWord>(*outcome)) {
    return replace_answer(a, std::nullopt, a.context->printed, a.context->other_layout);
  }
  if (const auto* run = std::get_if<history::RunReplacement>(&*outcome)) {
    return replace_answer(a, *run, a.typed, a.context->other_layout);
  }
  return Json{{"action", "switchLayout"}, {"switchTo", a.context->other_layout}};
}

bool guarded_typo(const Analysis& a) {
  for (const auto& pair : a.check) {
    const auto& [language, word] = pair;
    if (word.size() < 3 || word.size() > 4) continue;
    const auto positions = a.check_positions.find(pair);
    const auto correction = a.corrections.find({language, text::utf8(word)});
    if (positions == a.check_positions.end() || correction == a.corrections.end()) continue;
    const auto fixed = text::utf32(correction->second);
    const auto& k = positions->second;
    if (fixed.size() != k.size() || word.size() != k.size()) continue;
    std::size_t differing = 0, u = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] != fixed[i]) {
        ++differing;
        u = i;
      }
    }
    if (differing != 1) continue;
    const auto j = a.positions_by_char.find(fixed[u]);
    if (j == a.positions_by_char.end() || !geometry::adjacent(k[u], j->second)) continue;
    for (const auto& [other, text] : a.corrections) {
      const auto scored = score::score(other.first, text::utf32(text));
      if (scored.outside) continue;
      for (const auto& o : a.options) {
        if (cand_answer(a, o) == Answer::Yes && scored.cost - o.reading_cost >= 10) return false;
      }
    }
    return true;
  }
  return false;
}

bool allowed(const Analysis& a, const CheckPair& pair) {
  return (pair.second.size() > 2 && lookup(a.known, pair.first, pair.second) == Answer::Yes) ||
         short_words::is_term(pair.first, pair.second);
}

namespace {

bool head_rule(const Analysis& a, const WordOption& o) {
  if (a.language != Language::En || o.language == Language::En) return false;
  const bool whole_of_layout = std::any_of(a.options.begin(), a.options.end(), [&](const WordOption& other) {
    return other.layout == o.layout && other.start_trim == 0 && other.end_trim == 0;
  });
  if (whole_of_layout || o.start_trim != 0 || o.end_trim != 1) return false;
  const auto letters = short_rule::letter_count(o.typed);
  if (o.typed.size() != a.bare.size() || letters < 2 || letters > 4) return false;
  std::u32string printed = o.printed;
  while (!printed.empty() && text::is_whitespace(printed.back())) printed.pop_back();
  if (printed.empty() || std::u32string_view(U"!,?").find(printed.back()) == std::u32string_view::npos) return false;
  if (short_words::is_frequent(Language::En, o.typed) || !history::rare_typed(Language::En, o.typed)) return false;
  if (!short_words::is_frequent(o.language, o.reading) || !history::common_target(o.language, o.reading)) return false;
  return !short_rule::is_slip_of(short_punct::signed_openers(), o.typed, a.bare_positions, a.positions_by_char);
}

// A dictionary reading keeps the word, unless the typed word is unknown on a
// non-English layout and a partner Cyrillic reading is a word: then the
// neighbours, when there are any to ask, may let the decision go on.
bool dictionary_keeps(const Analysis& a, const NeighbourCheck* neighbours) {
  const auto first = std::find_if(a.check.begin(), a.check.end(), [&](const CheckPair& p) { return allowed(a, p); });
  if (first == a.check.end()) return false;
  if (neighbours == nullptr || !a.bare_check) return true;
  const auto& spell = *a.bare_check;
  if (std::any_of(first, a.check.end(), [&](const CheckPair& p) { return p.second == spell && allowed(a, p); })) {
    return true;
  }
  if (lookup(a.known, a.language, spell) != Answer::No || a.language == Language::En) return true;
  const bool partner_word = std::any_of(a.options.begin(), a.options.end(), [&](const WordOption& o) {
    return o.typed == a.bare && o.language != Language::En && o.language != a.language &&
           cand_answer(a, o) == Answer::Yes;
  });
  return !partner_word || !(*neighbours)();
}

Json decide_analysis(const Analysis& a, const WordRequest& request, bool head, const NeighbourCheck* neighbours) {
  if (dictionary_keeps(a, neighbours)) return Json{{"action", "keep"}};
  if (head) {
    const WordOption* chosen = nullptr;
    for (const auto& o : a.options) {
      if (head_rule(a, o) && (chosen == nullptr || o.layout_rank < chosen->layout_rank)) chosen = &o;
    }
    if (chosen != nullptr) return replacement_answer(a, *chosen);
  }
  const auto letters = short_rule::letter_count(a.bare);
  bool slip = false;
  if (letters >= 1 && letters <= 4) {
    const Answer v = a.bare_check ? lookup(a.known, a.language, *a.bare_check) : Answer::Unasked;
    slip = letters == 2 && a.language == Language::En &&
           short_rule::is_slip_of_known_word(Language::En, a.bare, a.bare_positions, a.positions_by_char);
    if (short_rule::typed_protected(a.bare, a.language, v)) return Json{{"action", "keep"}};
  }
  if (guarded_typo(a)) return Json{{"action", "keep"}};

  const WordOption *best_replace = nullptr, *best_ask = nullptr;
  int best_rank = 0;
  for (const auto& o : a.options) {
    if (slip && o.typed.size() == letters) continue;
    const Answer ans = cand_answer(a, o);
    if (!(ans == Answer::Yes || !o.reading_unseen || o.frequent)) continue;
    const Verdict v = verdict_of(a, o, ans);
    if (v == Verdict::Replace) {
      const int rank = ans == Answer::Yes ? 2 : o.frequent ? 1 : 0;
      const auto key = [](int r, const WordOption& x) {
        return std::make_tuple(-r, x.layout_rank, x.start_trim + x.end_trim, -x.advantage);
      };
      if (best_replace == nullptr || key(rank, o) < key(best_rank, *best_replace)) {
        best_replace = &o;
        best_rank = rank;
      }
    } else if (v == Verdict::Ask) {
      const auto key = [&](const WordOption& x) {
        return std::make_tuple(x.layout_rank, a.space_boundary ? x.end_trim : 0, -x.advantage);
      };
      if (best_ask == nullptr || key(o) < key(*best_ask)) best_ask = &o;
    }
  }
  if (best_replace != nullptr) {
    const Answer w = cand_answer(a, *best_replace);
    if (w != Answer::Yes) {
      if (auto typo = by_typo(a)) return *typo;
    }
    const int level = w == Answer::Yes ? 2 : best_replace->frequent ? 1 : 2;
    if (a.preferred_cyrillic && *a.preferred_cyrillic != best_replace->layout) {
      for (const auto& p : a.options) {
        if (p.layout == *a.preferred_cyrillic && p.start_trim == best_replace->start_trim &&
            p.end_trim == best_replace->end_trim &&
            (cand_answer(a, p) == Answer::Yes || static_cast<int>(p.frequent) >= level)) {
          best_replace = &p;
          break;
        }
      }
    }
    return replacement_answer(a, *best_replace);
  }
  if (auto typo = by_typo(a)) return *typo;
  if (best_ask != nullptr) {
    if (!request.judge) {
      return Json{{"action", "askJudge"}, {"a", text::utf8(best_ask->typed)}, {"b", text::utf8(best_ask->reading)}};
    }
    if (*request.judge == "B") return replacement_answer(a, *best_ask);
  }
  return Json{{"action", "keep"}};
}

Json decide_word(const Json& value, const NeighbourCheck* neighbours) {
  const auto request = WordRequest::read(value);
  if (auto answer = file_name::decide(request)) return *answer;
  const auto token = symbols::token(request);
  if (token && !token->reading.in_other_layout) return token->decide(request.known);
  const auto analysis = analyse(request);
  if (!analysis) throw RequestRefused{};
  // Read from the request object itself; anything but true counts as false.
  const bool head = value.is_object() && value.value("sentenceHead", Json(false)) == Json(true);
  Json answer = analysis->stopped() ? Json{{"action", "keep"}} : decide_analysis(*analysis, request, head, neighbours);
  if (answer["action"] == "keep") {
    if (!token && !analysis->reason) {
      if (auto context = by_context(*analysis)) return *context;
    } else if (token) {
      return token->decide(request.known);
    }
  }
  return answer;
}

}  // namespace

Verdict verdict_of(const Analysis& a, const WordOption& o, Answer ans) {
  const bool notknown = ans != Answer::Yes;
  const Answer vt = o.typed_check ? lookup(a.known, a.language, *o.typed_check) : Answer::Unasked;
  const auto short_verdict = short_rule::verdict({o.typed, a.language, o.language, vt, o.frequent});
  if (short_verdict == short_rule::Verdict::Keep) return Verdict::None;
  if (short_verdict == short_rule::Verdict::Convert) return Verdict::Replace;
  const bool pair = a.language != Language::En && o.language != Language::En && a.language != o.language;
  if (!pair) {
    if (vt == Answer::Yes) return Verdict::None;
    if (o.length < 5) {
      if (!o.typed_implausible) return o.advantage >= 10 && ans == Answer::Yes && o.own_letters ? Verdict::Replace : Verdict::None;
      return o.advantage >= 10 && !notknown ? Verdict::Replace : Verdict::None;
    }
    const float hi = o.length <= 6 ? 25 : 15, lo = o.length <= 6 ? -5 : -15;
    if (ans == Answer::Yes) {
      if (o.advantage >= (o.length <= 6 ? 10 : 0) || o.typed_implausible) return Verdict::Replace;
      return o.advantage >= lo ? Verdict::Ask : Verdict::None;
    }
    if (!o.typed_implausible) return Verdict::None;
    if (o.advantage >= 90) return Verdict::Replace;
    if (o.advantage < hi) return Verdict::None;
    return o.term ? Verdict::Replace : Verdict::Ask;
  }
  if (vt == Answer::Yes || notknown) return Verdict::None;
  if (vt == Answer::No) {
    const auto typed_entry = freq::lookup(a.language, o.typed);
    const auto reading_entry = freq::lookup(o.language, o.check);
    if ((!typed_entry && reading_entry && !reading_entry->capitalised) || o.typed_implausible || o.advantage >= 5) {
      return Verdict::Replace;
    }
  } else if (o.advantage >= 5 || o.typed_implausible) {
    return Verdict::Replace;
  }
  if (o.advantage < 0) return Verdict::None;
  return o.has_english && o.english_cost <= o.reading_cost ? Verdict::None : Verdict::Ask;
}

Json decide(const Json& value) { return decide_word(value, nullptr); }

Json decide_with_neighbours(const Json& value, const NeighbourCheck& supported) {
  return decide_word(value, &supported);
}

}  // namespace kolvi::layout_fix::word
