// The second half of the sentence operation: every unit decided, the sentence
// steps settle what the words alone leave open, and one answer is built.
#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/sentence/ByContext.h"
#include "layout_fix/sentence/Cyrillic.h"
#include "layout_fix/sentence/Disputed.h"
#include "layout_fix/sentence/SentenceAnswer.h"
#include "layout_fix/sentence/SentenceState.h"
#include "layout_fix/sentence/Shift.h"
#include "layout_fix/sentence/Split.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Decide.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::sentence {

namespace {

bool ends_with_period(std::string_view text, Range range) {
  return range.end > range.start && text[range.end - 1] == '.';
}

// At least two neighbours, and none against, speak the partner language.
bool neighbours_support(const State& s, const Unit& u, const InnerPeriods& inner) {
  const auto p = cyrillic::pair_target(s.request, u, s.layouts, s.reverse, s.never);
  if (!p) return false;
  const auto near = window(std::string_view(s.request.text).substr(0, u.range.end), s.request.at_start,
                           s.request.look_back, inner);
  if (!near) return false;
  std::size_t counted = 0;
  for (const auto& w : cyrillic::neighbours(s.request, *near, u, s.layouts[u.layout], s.reverse[u.layout], *p->target,
                                              s.never)) {
    const auto evidence = context::evidence_of(p->current, w, s.known);
    if (!evidence) continue;
    if (*evidence != p->target->language) return false;
    ++counted;
  }
  return counted >= 2;
}

Json decide_unit(const State& s, const Unit& u, const Json& request, const InnerPeriods& inner) {
  return word::decide_with_neighbours(request, [&] { return neighbours_support(s, u, inner); });
}

std::optional<char32_t> first_letter(const Json& text) {
  if (!text.is_string()) return std::nullopt;
  for (const char32_t c : text::utf32(text.get<std::string>())) {
    if (text::is_letter(c)) return c;
  }
  return std::nullopt;
}

// The word stays as typed when its neighbours show the own layout is right.
std::optional<Json> cyrillic_keep(const State& s, const Unit& u, const Json& d, const Json& request) {
  const auto p = cyrillic::pair_target(s.request, u, s.layouts, s.reverse, s.never);
  if (!p) return std::nullopt;
  if (d["action"] == "askJudge") {
    const auto letter = first_letter(d.value("b", Json()));
    if (!letter || *letter < 0x400 || *letter > 0x52F) return std::nullopt;
  } else if (d.value("switchTo", Json()) != Json(p->target->id)) {
    return std::nullopt;
  }
  const auto reading = alternate_reading(s.request, s.layouts, u);
  const auto reasons = filters::reasons(u.chars);
  if (!reasons.empty() && !(reasons.front() == "code" && reading)) return std::nullopt;
  const Layout& own = s.layouts[u.layout];
  const auto n = cyrillic::neighbours(s.request, s.pass, u, own, s.reverse[u.layout], *p->target, s.never);
  const bool stays = (reading && reading->bracket && cyrillic::speaks_for(n, p->current, s.known, own.language)) ||
                     context::keeps_for_neighbours(p->current, n, s.known);
  if (!stays) return std::nullopt;
  try {
    const auto word_request = WordRequest::read(request);
    const auto token = symbols::token(word_request);
    if (token && token->reading.in_other_layout) return token->decide(word_request.known);
  } catch (const RequestRefused&) {
  }
  return Json{{"action", "keep"}};
}

Decisions decide_units(const State& s, InnerPeriods& inner) {
  const auto& text = s.request.text;
  if (!s.pass.empty() && !s.request.at_start && s.pass.front().start == 0 && ends_with_period(text, s.pass.front())) {
    inner.insert(s.pass.front().end - 1);
  }
  // The head moves only when a period turns out to be inside a word.
  const auto head_of = [&] { return words(text, sentence_start(text, inner, false)); };
  auto head = head_of();
  Decisions decisions;
  for (const auto& u : s.units) {
    const std::size_t o = utf16_offset(text, u.range.start);
    Json request = u.request;
    request["known"] = s.request.known_list();
    request["sentenceHead"] = !head.empty() && head.front().start == u.range.start;
    if (const auto judged = s.request.judgments.find(std::to_string(o)); judged != s.request.judgments.end()) {
      request["judge"] = judged->second;
    }
    Json d = decide_unit(s, u, request, inner);
    if (d["action"] == "askJudge" || d["action"] == "replace") {
      if (auto kept = cyrillic_keep(s, u, d, request)) d = std::move(*kept);
    }
    if (ends_with_period(text, u.range)) {
      Json d2 = d;
      if (d["action"] == "askJudge") {
        request["judge"] = "B";
        d2 = decide_unit(s, u, request, inner);
      }
      const auto replaced = d2.value("text", Json());
      if (d2["action"] == "replace" && replaced.is_string()) {
        const auto chars = text::utf32(replaced.get<std::string>());
        if (!chars.empty() && text::is_letter(chars.back())) {
          inner.insert(u.range.end - 1);
          head = head_of();
        }
      }
    }
    decisions[u.range.start] = std::move(d);
  }
  return decisions;
}

}  // namespace

Json decide(State& s) {
  const auto& text = s.request.text;
  InnerPeriods inner;
  Decisions decisions = decide_units(s, inner);
  if (disputed::settle(s.request, s.pass, s.units, s.layouts, s.reverse, s.known, s.never, decisions)) {
    throw RequestRefused{};
  }
  const auto second = window(text, s.request.at_start, s.request.look_back, inner);
  if (!second) return Json{{"action", "readMore"}};
  const std::size_t w0 = second->empty() ? text.size() : second->front().start;
  std::erase_if(s.units, [&](const Unit& u) { return u.range.start < w0; });
  std::erase_if(s.replacements, [&](const Replacement& r) { return r.range.start < w0; });
  std::set<Language> spoken;
  for (const auto& u : s.units) {
    const Json& d = decisions.at(u.range.start);
    if (d["action"] == "askJudge") {
      return Json{{"action", "askJudge"},
                  {"offset", utf16_offset(text, u.range.start)},
                  {"a", d.value("a", Json())},
                  {"b", d.value("b", Json())}};
    }
    if (d["action"] == "replace") {
      const Json to = d.value("switchTo", Json());
      const Layout* target = to.is_string() ? find_layout(s.layouts, to.get<std::string>()) : nullptr;
      if (target != nullptr) spoken.insert(target->language);
      if (!d.value("text", Json()).is_string()) throw RequestRefused{};
      s.replacements.push_back({u.range, d["text"].get<std::string>(),
                                to.is_string() ? std::optional(to.get<std::string>()) : std::nullopt});
    } else if (const Language own = s.layouts[u.layout].language; u.speaks(own, s.known)) {
      spoken.insert(own);
    }
  }
  const bool head = !second->empty() && second->front().start == sentence_start(text, inner, false);
  const by_context::Sentence sentence{s.request, *second, s.units, s.layouts, s.reverse, s.relevant,
                                      s.pairs,   s.known, s.never, spoken,    head};
  if (by_context::settle(sentence, s.replacements)) throw RequestRefused{};
  auto to = cyrillic::decide(s.request, *second, s.units, s.layouts, s.reverse, s.known, s.never, s.replacements);
  const StepContext context{s.request, *second, s.units, s.layouts, s.never};
  if (s.replacements.empty() && !to) {
    if (auto shifted = shift::decide(context, s.known, inner)) s.replacements.push_back(std::move(*shifted));
  }
  if (s.replacements.empty() && !to) {
    if (auto split = split::decide(context, s.known, inner)) s.replacements.push_back(std::move(*split));
  }
  if (!s.replacements.empty()) {
    if (auto answer = replace_answer(text, s.replacements, *second, to)) return *answer;
    return Json{{"action", "keep"}};
  }
  if (to) return Json{{"action", "switchLayout"}, {"switchTo", *to}};
  return Json{{"action", "keep"}};
}

}  // namespace kolvi::layout_fix::sentence
