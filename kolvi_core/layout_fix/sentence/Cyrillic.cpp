#include "layout_fix/sentence/Cyrillic.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::sentence::cyrillic {

std::optional<PairTarget> pair_target(const Request& request, const Unit& unit, const Layouts& layouts,
                                      const ReverseMaps& reverse, const NeverSet& never) {
  const Layout& own = layouts.at(unit.layout);
  const Language u = own.language;
  if (u == Language::En || never.contains(text::lower(unit.text)) || request.skips(own.id)) return std::nullopt;
  const Layout* target = nullptr;
  for (const auto& layout : layouts) {
    const Language t = layout.language;
    if (t == Language::En || t == u || request.skips(layout.id)) continue;
    const std::string forward = std::string(code(u)) + "-" + std::string(code(t));
    const std::string backward = std::string(code(t)) + "-" + std::string(code(u));
    if (std::any_of(request.pairs.begin(), request.pairs.end(),
                    [&](const std::string& p) { return p == forward || p == backward; })) {
      target = &layout;
      break;
    }
  }
  if (target == nullptr) return std::nullopt;
  const auto& own_reverse = reverse.at(unit.layout);
  const auto space = own_reverse.find(U' ');
  if (space == own_reverse.end()) return std::nullopt;
  std::vector<Key> keys;
  for (const auto& text : unit.keys) {
    const auto key = Key::parse(text);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  const auto chars = chars_in(request.text, unit.range);
  const auto [b0, b1] = filters::bare_range(chars);
  auto current = context::current(keys, b0, b1, Boundary{space->second}, own, {target});
  if (!current) return std::nullopt;
  return PairTarget{target, std::move(*current)};
}

history::HistoryWord neutral(std::u32string_view text) {
  history::HistoryWord word;
  word.text = text;
  word.is_protected = true;
  return word;
}

history::HistoryWord neighbour_word(std::string_view text, Range range, const Layout& layout,
                                    const convert::ReverseMap& reverse, const Layout& target, const NeverSet& never) {
  const auto w = chars_in(text, range);
  std::vector<std::string> keys;
  for (const char32_t c : w) {
    const auto found = reverse.find(c);
    if (found == reverse.end()) return neutral(w);
    keys.push_back(found->second.text());
  }
  const auto h = history_word(keys, layout, reverse, {&target}, never);
  if (!h || h->empty()) return neutral(w);
  return h->back();
}

std::vector<history::HistoryWord> neighbours(const Request& request, const Window& words, const Unit& unit,
                                             const Layout& layout, const convert::ReverseMap& reverse,
                                             const Layout& target, const NeverSet& never) {
  std::vector<history::HistoryWord> out;
  for (std::size_t i = words.size(); i-- > 0;) {
    if (words[i] == unit.range) continue;
    auto word = neighbour_word(request.text, words[i], layout, reverse, target, never);
    word.first_of_run = i == 0;
    out.push_back(std::move(word));
  }
  return out;
}

std::optional<std::string> decide(const Request& request, const Window& window, const Units& units,
                                  const Layouts& layouts, const ReverseMaps& reverse, const KnownTable& known,
                                  const NeverSet& never, Replacements& replacements) {
  std::optional<std::string> to;
  for (const auto& unit : units) {
    if (!filters::reasons(unit.chars).empty()) continue;
    const auto p = pair_target(request, unit, layouts, reverse, never);
    if (!p) continue;
    const Layout& own = layouts.at(unit.layout);
    const auto n = neighbours(request, window, unit, own, reverse.at(unit.layout), *p->target, never);
    const auto outcome = context::decide(p->current, n, known);
    if (!outcome) continue;
    if (std::holds_alternative<context::ConvertWord>(*outcome)) {
      const bool replaced = std::any_of(replacements.begin(), replacements.end(),
                                        [&](const Replacement& r) { return r.range == unit.range; });
      const auto& printed = p->current.printed;
      if (!replaced && !printed.empty() && printed.back() == U' ') {
        replacements.push_back({unit.range, text::utf8(printed.substr(0, printed.size() - 1)), p->target->id});
      }
    } else if (!window.empty() && unit.range == window.back() && own.id == request.active) {
      to = p->target->id;
    }
  }
  return to;
}

bool speaks_for(const std::vector<history::HistoryWord>& words, const context::Current& current,
                const KnownTable& known, Language language) {
  return std::any_of(words.begin(), words.end(),
                     [&](const history::HistoryWord& w) { return context::evidence_of(current, w, known) == language; });
}

}  // namespace kolvi::layout_fix::sentence::cyrillic
