#include "layout_fix/sentence/ByContext.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Analysis.h"
#include "layout_fix/word/Decide.h"

namespace kolvi::layout_fix::sentence::by_context {

namespace {

enum class Script { Latin, Cyrillic, Nothing, Mixed };

struct Seen {
  Script script = Script::Nothing;
  bool replaced = false;
  std::optional<Language> language;
};

struct Failed {};

Script script_of(std::u32string_view text) {
  bool latin = false, cyrillic = false, other = false;
  for (const char32_t c : text) {
    if (!text::is_letter(c)) continue;
    if (text::is_ascii_letter(c)) {
      latin = true;
    } else if (c >= 0x400 && c <= 0x4FF) {
      cyrillic = true;
    } else {
      other = true;
    }
  }
  if (other || (latin && cyrillic)) return Script::Mixed;
  if (latin) return Script::Latin;
  return cyrillic ? Script::Cyrillic : Script::Nothing;
}

bool has_range(const Replacements& list, Range range) {
  return std::any_of(list.begin(), list.end(), [&](const Replacement& r) { return r.range == range; });
}

class Settler {
 public:
  Settler(const Sentence& s, Replacements& list) : s_(s), list_(list) {}

  void run() {
    spoken_language();
    disputed_words();
    lone_capital_step();
  }

 private:
  bool is_settled(const Unit& u) const {
    return s_.request.judgments.contains(std::to_string(utf16_offset(s_.request.text, u.range.start))) ||
           s_.request.skips(s_.layouts[u.layout].id);
  }

  std::vector<history::HistoryWord> history_or_fail(const Unit& u, const std::vector<const Layout*>& targets) const {
    auto hw = history_word(u.keys, s_.layouts[u.layout], s_.reverse[u.layout], targets, s_.never);
    if (!hw) throw Failed{};
    return std::move(*hw);
  }

  std::pair<std::vector<history::HistoryWord>, std::vector<const Layout*>> disputed_targets(const Unit& u) const {
    const Language own = s_.layouts[u.layout].language;
    const auto partners = keys::partners(own, s_.pairs);
    std::vector<const Layout*> targets;
    for (const Layout* l : s_.relevant) {
      const bool partner = std::find(partners.begin(), partners.end(), l->language) != partners.end();
      const bool allowed = own == Language::En || l->language == Language::En || l->language == own;
      if (partner && allowed && !s_.request.skips(l->id)) targets.push_back(l);
    }
    auto hw = history_or_fail(u, targets);
    std::vector<const Layout*> kept;
    if (hw.empty() || hw.front().is_protected) return {std::move(hw), kept};
    const auto& w = hw.front();
    for (const Layout* t : targets) {
      const auto conversion = w.conversions.find(t->id);
      if (conversion == w.conversions.end() || conversion->second.language != t->language) continue;
      if (!history::rescues(w, own, t->language, s_.known)) continue;
      const auto& readings = conversion->second.readings;
      if (std::any_of(readings.begin(), readings.end(), [&](const history::Reading& r) {
            return history::passes_rescue(conversion->second.language, r.chars);
          })) {
        kept.push_back(t);
      }
    }
    return {std::move(hw), kept};
  }

  Seen seen(Range range) const {
    const auto w = chars_in(s_.request.text, range);
    Seen r;
    r.script = script_of(w);
    if (r.script == Script::Nothing) return r;
    if (r.script == Script::Latin) {
      const auto [b0, b1] = filters::bare_range(w);
      if (b1 - b0 == 1 && w[b0] >= U'A' && w[b0] <= U'Z') return Seen{};
    }
    const auto found = std::find_if(list_.begin(), list_.end(), [&](const Replacement& x) { return x.range == range; });
    if (found != list_.end()) {
      r.replaced = true;
      const Layout* to = found->switch_to ? find_layout(s_.layouts, *found->switch_to) : nullptr;
      if (to != nullptr) {
        r.language = to->language;
        r.script = to->language == Language::En ? Script::Latin : Script::Cyrillic;
      } else {
        r.script = script_of(text::utf32(found->text));
        if (r.script == Script::Nothing) r.script = Script::Mixed;
      }
      return r;
    }
    const auto unit = std::find_if(s_.units.begin(), s_.units.end(), [&](const Unit& u) { return u.range == range; });
    if (unit != s_.units.end()) r.language = s_.layouts[unit->layout].language;
    return r;
  }

  void replace(const Unit& u, const Layout& target, const std::vector<history::HistoryWord>& hw, bool rescue) {
    Json request = u.request;
    request["known"] = s_.request.known_list();
    std::optional<word::Analysis> a;
    try {
      a = word::analyse(WordRequest::read(request));
    } catch (const RequestRefused&) {
      throw Failed{};
    }
    if (!a) throw Failed{};
    if (a->reason) return;
    if (!rescue) {
      const bool in_dictionary = std::any_of(a->check.begin(), a->check.end(),
                                             [&](const word::CheckPair& p) { return word::allowed(*a, p); });
      if (in_dictionary) return;
    }
    if (word::guarded_typo(*a)) return;
    const Language own = s_.layouts[u.layout].language;
    const auto lb = history::look_back(hw, target.id, target.language, own, s_.known, rescue);
    if (!lb) return;
    const auto& t = lb->replacement;
    if (t.empty() || t.back() != U' ') return;
    const std::string now = text::utf8(std::u32string_view(t).substr(0, t.size() - 1));
    if (now != s_.request.text.substr(u.range.start, u.range.end - u.range.start)) {
      list_.push_back({u.range, now, target.id});
    }
  }

  void spoken_language() {
    for (const auto& u : s_.units) {
      if (has_range(list_, u.range) || is_settled(u)) continue;
      std::vector<Language> speaking;
      for (const Language l : keys::partners(s_.layouts[u.layout].language, s_.pairs)) {
        if (s_.spoken.contains(l)) speaking.push_back(l);
      }
      if (speaking.size() != 1 || s_.relevant.empty()) continue;
      const Layout* c = nullptr;
      for (const Layout* l : s_.relevant) {
        if (l->language != speaking.front() || s_.request.skips(l->id)) continue;
        if (c == nullptr) c = l;
        if (s_.request.preferred_cyrillic && l->id == *s_.request.preferred_cyrillic) {
          c = l;
          break;
        }
      }
      if (c == nullptr) continue;
      replace(u, *c, history_or_fail(u, {c}), false);
    }
  }

  void dispute(const Unit& u, std::optional<Language> language) {
    auto [hw, targets] = disputed_targets(u);
    std::erase_if(targets, [&](const Layout* l) { return language && l->language != *language; });
    if (targets.empty()) return;
    const Layout* chosen = targets.front();
    for (const Layout* l : targets) {
      if (s_.request.preferred_cyrillic && l->id == *s_.request.preferred_cyrillic) {
        chosen = l;
        break;
      }
    }
    replace(u, *chosen, hw, true);
  }

  // Whether the look stopped.
  bool look(const Unit& u, std::size_t k) {
    const Seen r = seen(s_.window[k]);
    if (r.script == Script::Nothing) return false;
    if (r.script == Script::Mixed) return true;
    const Language lang = s_.layouts[u.layout].language;
    const Script own = lang == Language::En ? Script::Latin : Script::Cyrillic;
    if (r.script == own || (lang == Language::En && !r.replaced)) return true;
    dispute(u, r.language);
    return true;
  }

  void disputed_words() {
    std::set<std::size_t> disputed;
    for (const auto& u : s_.units) {
      const auto found = std::find(s_.window.begin(), s_.window.end(), u.range);
      if (found == s_.window.end()) continue;
      if (!disputed_targets(u).second.empty()) disputed.insert(static_cast<std::size_t>(found - s_.window.begin()));
    }
    for (const auto& u : s_.units) {
      if (has_range(list_, u.range) || is_settled(u) || s_.window.empty()) continue;
      const auto found = std::find(s_.window.begin(), s_.window.end(), u.range);
      if (found == s_.window.end()) continue;
      const auto j = static_cast<std::size_t>(found - s_.window.begin());
      if (!disputed.contains(j)) continue;
      bool stopped = false;
      for (std::size_t k = j; k-- > 0 && !stopped;) stopped = look(u, k);
      for (std::size_t k = j + 1; k < s_.window.size() && !stopped; ++k) {
        if (!disputed.contains(k)) stopped = look(u, k);
      }
    }
  }

  void lone_capital_step() {
    if (s_.window.size() < 2 || !s_.head) return;
    const auto first = std::find_if(s_.units.begin(), s_.units.end(),
                                    [&](const Unit& u) { return u.range == s_.window[0]; });
    if (first == s_.units.end() || is_settled(*first) || list_.empty() || has_range(list_, s_.window[0])) return;
    const auto second = std::find_if(list_.begin(), list_.end(),
                                     [&](const Replacement& r) { return r.range == s_.window[1]; });
    if (second == list_.end() || !second->switch_to) return;
    const Layout* l = find_layout(s_.layouts, *second->switch_to);
    if (l == nullptr || l->language == Language::En) return;
    const auto hw = history_or_fail(*first, {l});
    if (hw.empty()) return;
    const auto reading = lone_capital(*l, s_.layouts[first->layout].language, hw.front());
    if (reading && !reading->text.empty() && reading->text.back() == U' ') {
      list_.push_back({first->range, text::utf8(std::u32string_view(reading->text).substr(0, reading->text.size() - 1)),
                       l->id});
    }
  }

  static std::optional<history::Reading> lone_capital(const Layout& target, Language own,
                                                      const history::HistoryWord& w) {
    if (w.is_protected || own != Language::En || w.bare.size() != 1 || !text::is_upper_letter(w.bare[0])) {
      return std::nullopt;
    }
    const auto conversion = w.conversions.find(target.id);
    if (conversion == w.conversions.end() || conversion->second.language != target.language) return std::nullopt;
    static const std::u32string_view ru = U"авикосуя", uk = U"авізоуя";
    const auto letters = target.language == Language::Ru ? ru : target.language == Language::Uk ? uk : U"";
    for (const auto& r : conversion->second.readings) {
      if (r.chars.size() != 1 || !short_words::is_frequent(target.language, r.chars)) continue;
      if (letters.find(text::lower_first(r.chars[0])) != std::u32string_view::npos) return r;
    }
    return std::nullopt;
  }

  const Sentence& s_;
  Replacements& list_;
};

}  // namespace

bool settle(const Sentence& sentence, Replacements& replacements) {
  try {
    Settler(sentence, replacements).run();
  } catch (const Failed&) {
    return true;
  }
  return false;
}

}  // namespace kolvi::layout_fix::sentence::by_context
