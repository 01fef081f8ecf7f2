#include "layout_fix/sentence/Disputed.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Decide.h"

namespace kolvi::layout_fix::sentence::disputed {

namespace {

enum class Voice { English, Target, Other, Nothing };

struct Choice {
  std::optional<Json> decision;  // nothing: no change
  bool failed = false;
};

const Json kKeep{{"action", "keep"}};

const Layout* layout_named(const Layouts& layouts, const Json& id) {
  return id.is_string() ? find_layout(layouts, id.get<std::string>()) : nullptr;
}

struct Settler {
  const Request& request;
  const Window& words;
  const Units& units;
  const Layouts& layouts;
  const KnownTable& known;
  const NeverSet& never;
  const Decisions& decisions;  // the caller's, as settled so far

  const Unit* unit_at(Range range) const {
    const auto found = std::find_if(units.begin(), units.end(), [&](const Unit& u) { return u.range == range; });
    return found == units.end() ? nullptr : &*found;
  }

  Voice voice(const Case& c, Range range) const {
    const Unit* u = unit_at(range);
    if (u == nullptr) return Voice::Nothing;
    const Json& d = decisions.at(u->range.start);
    if (d["action"] == "askJudge") return Voice::Nothing;
    if (d["action"] == "replace") {
      const Layout* to = layout_named(layouts, d.value("switchTo", Json()));
      if (to == nullptr) return Voice::Nothing;
      if (to->language == Language::En) return Voice::English;
      return to->language == c.target->language ? Voice::Target : Voice::Nothing;
    }
    const Language own = layouts[u->layout].language;
    if (own == Language::En || own == c.target->language) {
      if (!u->speaks(own, known)) return Voice::Nothing;
      return own == Language::En ? Voice::English : Voice::Target;
    }
    const auto hw = cyrillic::neighbour_word(request.text, range, layouts[c.layout], c.reverse, *c.target, never);
    const auto e = context::evidence_of(c.current, hw, known);
    if (!e) return Voice::Nothing;
    return *e == c.target->language ? Voice::Target : Voice::Other;
  }

  Choice choose(Voice v, const Case& c, const Unit& u, const std::optional<Json>& initial) const {
    if (v == Voice::Other || v == Voice::Nothing) return {kKeep};
    if (v == Voice::Target) return {initial};
    const std::string t = text::utf8(filters::check_text(c.current.converted));
    const std::string language(code(c.target->language));
    Json k = request.known_list();
    bool marked = false;
    for (auto& element : k) {
      if (element["language"] == language && element["word"] == t) {
        element["known"] = true;
        marked = true;
      }
    }
    if (!marked) k.push_back({{"language", language}, {"word", t}, {"known", true}});
    Json r = u.request;
    r["known"] = std::move(k);
    Json a;
    try {
      a = word::decide(r);
    } catch (const RequestRefused&) {
      return {std::nullopt, true};
    }
    const Layout* to = a["action"] == "replace" ? layout_named(layouts, a.value("switchTo", Json())) : nullptr;
    if (to != nullptr && to->language == Language::En) return {a};
    return {kKeep};
  }
};

bool last_is_terminator(std::string_view text, Range range) {
  const auto chars = chars_in(text, range);
  return !chars.empty() && std::u32string_view(U".!?\u2026").find(chars.back()) != std::u32string_view::npos;
}

}  // namespace

bool reads_as_term(const Request& request, const Unit& unit, const Layouts& layouts) {
  const auto chars = chars_in(request.text, unit.range);
  const auto [b0, b1] = filters::bare_range(chars);
  std::vector<Key> keys;
  for (std::size_t i = b0; i < b1 && i < unit.keys.size(); ++i) {
    const auto key = Key::parse(unit.keys[i]);
    if (!key) return false;
    keys.push_back(*key);
  }
  for (const auto& layout : layouts) {
    if (layout.language != Language::En || request.skips(layout.id)) continue;
    const auto read = keys::read(layout, keys);
    if (read && short_words::is_term(Language::En, *read)) return true;
  }
  return false;
}

std::optional<Case> Case::of(const Request& request, const Unit& unit, const Layouts& layouts,
                             const ReverseMaps& reverse, const KnownTable& known, const NeverSet& never,
                             const Json& decision) {
  if (decision["action"] != "replace") return std::nullopt;
  auto p = cyrillic::pair_target(request, unit, layouts, reverse, never);
  if (!p || decision.value("switchTo", Json()) != Json(p->target->id)) return std::nullopt;
  const auto t = filters::check_text(p->current.converted);
  if (lookup(known, p->target->language, t) != Answer::Yes) return std::nullopt;
  if (!reads_as_term(request, unit, layouts)) return std::nullopt;
  return Case{std::move(p->current), p->target, reverse.at(unit.layout), unit.layout};
}

bool settle(const Request& request, const Window& words, const Units& units, const Layouts& layouts,
            const ReverseMaps& reverse, const KnownTable& known, const NeverSet& never, Decisions& decisions) {
  Settler w{request, words, units, layouts, known, never, decisions};
  const Decisions initial = decisions;
  std::set<std::size_t> deferred;
  const auto index_of = [&](Range range) -> std::optional<std::size_t> {
    const auto found = std::find(words.begin(), words.end(), range);
    if (found == words.end()) return std::nullopt;
    return static_cast<std::size_t>(found - words.begin());
  };
  const auto store = [&](const Unit& u, Json d) {
    decisions[u.range.start] = std::move(d);
  };
  for (std::size_t n = units.size(); n-- > 0;) {
    const Unit& u = units[n];
    const auto c = Case::of(request, u, layouts, reverse, known, never, decisions.at(u.range.start));
    if (!c) continue;
    const auto j = index_of(u.range);
    if (!j) continue;
    Voice v = Voice::Nothing;
    if (*j + 1 < words.size()) {
      const Range next = words[*j + 1];
      if (!deferred.contains(next.start)) {
        v = w.voice(*c, next);
        if (v == Voice::Nothing && *j > 0) {
          deferred.insert(u.range.start);
          v = w.voice(*c, words[*j - 1]);
        }
      } else if (*j > 0) {
        deferred.insert(u.range.start);
        v = w.voice(*c, words[*j - 1]);
        if (v == Voice::Nothing) v = w.voice(*c, next);
      } else {
        v = w.voice(*c, next);
      }
    } else if (last_is_terminator(request.text, u.range)) {
      continue;
    }
    const auto choice = w.choose(v, *c, u, std::nullopt);
    if (choice.failed) return true;
    if (choice.decision) store(u, *choice.decision);
  }
  for (const auto& u : units) {
    if (!deferred.contains(u.range.start)) continue;
    const Json& o = initial.at(u.range.start);
    const auto c = Case::of(request, u, layouts, reverse, known, never, o);
    if (!c) continue;
    const auto j = index_of(u.range);
    if (!j || *j == 0) continue;
    const auto choice = w.choose(w.voice(*c, words[*j - 1]), *c, u, o);
    if (choice.failed) return true;
    store(u, choice.decision ? *choice.decision : o);
  }
  return false;
}

}  // namespace kolvi::layout_fix::sentence::disputed
