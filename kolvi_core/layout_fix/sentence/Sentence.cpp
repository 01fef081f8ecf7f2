#include "layout_fix/sentence/Sentence.h"

#include <algorithm>

#include "layout_fix/convert/Convert.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/inside_word/InsideWord.h"
#include "layout_fix/sentence/SentenceState.h"
#include "layout_fix/sentence/Shift.h"
#include "layout_fix/sentence/Split.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/transformations/Triggers.h"
#include "layout_fix/word/Candidates.h"

namespace kolvi::layout_fix::sentence {

namespace {

const Json kKeep{{"action", "keep"}};

Json nullable(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

KnownTable known_map(const std::optional<Json>& known) {
  KnownTable map;
  if (!known) return map;
  for (const auto& element : *known) {
    if (const auto language = parse_language(element["language"].get<std::string>())) {
      map[{*language, element["word"].get<std::string>()}] = element["known"].get<bool>();
    }
  }
  return map;
}

// The active layout first, then the preferred Cyrillic one, then the others.
std::vector<std::size_t> source_order(const State& s) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < s.layouts.size(); ++i) {
    const auto& id = s.layouts[i].id;
    if (std::any_of(s.relevant.begin(), s.relevant.end(), [&](const Layout* l) { return l->id == id; })) {
      order.push_back(i);
    }
  }
  const auto& preferred = s.request.preferred_cyrillic;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const auto rank = [&](std::size_t i) {
      const auto& id = s.layouts[i].id;
      return std::make_pair(id != s.request.active, !preferred || *preferred != id);
    };
    return rank(a) < rank(b);
  });
  return order;
}

// One character typed on another layout inside a word nothing else types.
void inside_word_fix(State& s, Range range, const std::vector<std::size_t>& order) {
  const auto c = chars_in(s.request.text, range);
  if (!filters::reasons(c).empty()) return;
  const auto [b0, b1] = filters::bare_range(c);
  const auto bare_check = text::lower(filters::check_text(std::u32string_view(c).substr(b0, b1 - b0)));
  if (s.never.contains(bare_check)) return;
  std::optional<std::u32string> fixed;
  std::string switch_to;
  for (std::size_t i = 0; i < c.size() && !fixed; ++i) {
    const auto typed = source(c.substr(i, 1), s.reverse, order);
    if (!typed) continue;
    const Json ask{{"left", text::utf8(c.substr(0, i))},
                   {"right", text::utf8(c.substr(i + 1))},
                   {"key", typed->second.front()},
                   {"active", s.layouts[typed->first].id},
                   {"layouts", s.request.layouts},
                   {"pairs", s.request.pairs},
                   {"skipLayouts", s.request.skip_layouts},
                   {"preferredCyrillic", nullable(s.request.preferred_cyrillic)}};
    Json answer;
    try {
      answer = inside_word::inside_word(ask);
    } catch (const RequestRefused&) {
      return;
    }
    if (answer.value("action", Json()) != Json("replace")) continue;
    const Json& text = answer["text"];
    const Json& to = answer["switchTo"];
    if (!text.is_string() || !to.is_string()) return;
    fixed = c.substr(0, i) + text::utf32(text.get<std::string>()) + c.substr(i + 1);
    switch_to = to.get<std::string>();
  }
  if (!fixed) return;
  const Layout* target = find_layout(s.layouts, switch_to);
  if (target == nullptr) return;
  const auto check_of = [](std::u32string_view word) {
    const auto [start, end] = filters::bare_range(word);
    return filters::check_text(word.substr(start, end - start));
  };
  std::set<std::u32string> variants;
  if (fixed->size() == c.size()) {
    std::vector<std::size_t> differing;
    for (std::size_t p = 0; p < c.size(); ++p) {
      if (c[p] != (*fixed)[p]) differing.push_back(p);
    }
    const auto form = differing.size() == 1 ? shape(c[differing[0]]) : std::nullopt;
    if (form) {
      const std::size_t p = differing[0];
      for (const auto& [y, key] : s.reverse_of(*target)) {
        if (!text::is_letter(y) || y == c[p] || y == (*fixed)[p] || shape(y) != form) continue;
        auto variant = c;
        variant[p] = y;
        variants.insert(variant);
      }
    }
  }
  const auto old_check = check_of(c), new_check = check_of(*fixed);
  const Language language = target->language;
  add_check(s.checks, check_item(language, old_check));
  add_check(s.checks, check_item(language, new_check));
  bool accepted = lookup(s.known, language, new_check) == Answer::Yes && lookup(s.known, language, old_check) == Answer::No;
  for (const auto& variant : variants) {
    const auto check = check_of(variant);
    add_check(s.checks, check_item(language, check));
    accepted = accepted && lookup(s.known, language, check) == Answer::No;
  }
  if (accepted) s.replacements.push_back({range, text::utf8(*fixed), switch_to});
}

Json word_request(const State& s, const Layout& layout, const std::vector<std::string>& keys) {
  Json request{{"keys", keys},
               {"boundary", nullptr},
               {"active", layout.id},
               {"layouts", s.request.layouts},
               {"pairs", s.request.pairs},
               {"skipLayouts", s.request.skip_layouts},
               {"neverWords", s.request.never_words},
               {"preferredCyrillic", nullable(s.request.preferred_cyrillic)},
               {"abbreviations", s.request.abbreviations ? *s.request.abbreviations : Json(nullptr)},
               {"terminal", s.request.terminal}};
  if (!s.request.key_positions.empty()) request["keyPositions"] = s.request.key_positions;
  return request;
}

// A word one layout types: its unit and the questions its decision needs.
void typed_word(State& s, Range range, std::size_t index, const std::vector<std::string>& keys) {
  const Layout& layout = s.layouts[index];
  const auto c = chars_in(s.request.text, range);
  const auto partners = keys::partners(layout.language, s.pairs);
  std::vector<const Layout*> targets;
  for (const Layout* l : s.relevant) {
    if (std::find(partners.begin(), partners.end(), l->language) != partners.end()) targets.push_back(l);
  }
  const auto [b0, b1] = filters::bare_range(c);
  bool listed = false;
  std::vector<Key> bare_keys;
  for (std::size_t i = b0; i < b1; ++i) {
    const auto key = Key::parse(keys[i]);
    if (!key) break;
    bare_keys.push_back(*key);
  }
  if (bare_keys.size() == b1 - b0) listed = abbreviation::reads_as_listed(layout, bare_keys, targets, s.edits);
  if (const auto reason = filters::skip_reason_in(c, layout.language, listed)) {
    const bool last = split::followed_by_space(s.request.text, range) || range.end == s.request.text.size();
    if (*reason != "caps" || !last || !read_symbols(s.request, s.layouts, s.pairs, layout, keys)) return;
  }
  if (inside_word::is_address_or_mail(c, U"")) return;
  Json request = word_request(s, layout, keys);
  const Json answer = word::candidates(request);
  if (!answer.contains("check") || !answer["check"].is_array()) throw RequestRefused{};
  for (const auto& item : answer["check"]) add_check(s.checks, item);
  const auto history = history_word(keys, layout, s.reverse_of(layout), targets, s.never);
  if (!history) throw RequestRefused{};
  std::vector<std::string> ids;
  for (const Layout* l : targets) ids.push_back(l->id);
  for (const auto& [language, word] : history::check_items(*history, ids, layout.language)) {
    add_check(s.checks, check_item(language, word));
  }
  const auto bare = c.substr(b0, b1 - b0);
  const auto check = filters::check_text(bare);
  if (!filters::skip_reason_in(bare, layout.language, false) && bare.size() >= 3) {
    add_check(s.checks, check_item(layout.language, check));
  }
  s.units.push_back({keys, bare, check, std::move(request), range, index});
}

void split_and_shift_questions(State& s) {
  const StepContext context{s.request, s.pass, s.units, s.layouts, s.never};
  const auto ask = [&](const std::vector<Language>& guards, const std::u32string& lower, const std::u32string& typed) {
    for (const Language g : guards) {
      add_check(s.checks, check_item(g, lower));
      add_check(s.checks, check_item(g, typed));
    }
  };
  if (const auto token = split::token(context, {}); token && split::best_split(token->language, token->lower)) {
    ask(token->guards, token->lower, token->letters);
  }
  if (const auto pair = shift::pair(context, {}); pair && shift::best_boundary(*pair)) {
    for (const auto* word : {&pair->left, &pair->right}) {
      if (word->lower.size() >= 3 && !split::known_locally(pair->guards, word->lower)) {
        ask(pair->guards, word->lower, word->letters);
      }
    }
  }
}

}  // namespace

Json sentence(const Json& value) {
  State s;
  s.request = Request::read(value);
  const Request& r = s.request;
  const Json* templates = r.transformations && !r.terminal ? &*r.transformations : nullptr;
  if (auto answer = transformations::decide(r.text, r.at_start, templates)) return *answer;
  const bool templates_on = templates != nullptr && templates->is_array() && !templates->empty();
  if (r.transformations_only && !templates_on) return kKeep;
  const auto pairs = keys::parse_pairs(r.pairs);
  if (!pairs) throw RequestRefused{};
  s.pairs = *pairs;
  s.layouts = load_layouts(r.layouts, geometry::positions_from(&r.key_positions), false);
  const Layout* active = find_layout(s.layouts, r.active);
  if (active == nullptr) return kKeep;
  const auto partners = keys::partners(active->language, s.pairs);
  if (r.skips(r.active) || partners.empty()) return kKeep;
  s.never = never_set(r.never_words);
  s.edits = abbreviation::Edits::from_value(r.abbreviations ? &*r.abbreviations : nullptr);
  if (templates_on) {
    std::vector<const Layout*> others;
    for (const auto& layout : s.layouts) {
      const bool partner = std::find(partners.begin(), partners.end(), layout.language) != partners.end();
      if (layout.id != r.active && partner && !r.skips(layout.id)) others.push_back(&layout);
    }
    if (auto answer = transformations::decide_other_layout(r.text, r.at_start, templates, *active, others, s.never,
                                                           s.edits)) {
      return *answer;
    }
  }
  if (r.transformations_only) return kKeep;
  if (!window(r.text, r.at_start, r.look_back, {})) return Json{{"action", "readMore"}};
  s.pass = words(r.text, sentence_start(r.text, {}, true));
  s.relevant = keys::relevant(s.layouts, s.pairs);
  for (const auto& layout : s.layouts) s.reverse.push_back(convert::reverse_map(layout));
  const auto order = source_order(s);
  s.known = known_map(r.known);
  for (const Range range : s.pass) {
    const auto typed = source(chars_in(r.text, range), s.reverse, order);
    if (typed) {
      typed_word(s, range, typed->first, typed->second);
    } else {
      inside_word_fix(s, range, order);
    }
  }
  split_and_shift_questions(s);
  if (!r.known) return Json{{"action", "check"}, {"check", s.checks}};
  return decide(s);
}

}  // namespace kolvi::layout_fix::sentence
