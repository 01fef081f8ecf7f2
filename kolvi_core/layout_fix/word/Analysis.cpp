#include "layout_fix/word/Analysis.h"

#include <algorithm>

#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::word {

Analysis Analysis::nothing(std::optional<std::string> reason, const WordRequest& request) {
  Analysis a;
  a.layout = request.active;
  a.reason = std::move(reason);
  return a;
}

short_rule::PositionMap letter_positions(const Layout& layout) {
  short_rule::PositionMap map;
  for (std::uint16_t code = 0; code <= 50; ++code) {
    const auto c = layout.lookup(Key{code, false, false});
    if (c && text::is_letter(*c)) map[*c] = layout.position_of(code);
  }
  return map;
}

namespace {

std::optional<Boundary> parse_boundary(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto boundary = Boundary::parse(*text);
  if (!boundary) throw RequestRefused{};
  return boundary;
}

bool own_letters_of(Language language, std::u32string_view reading) {
  const auto lowered = text::lower(reading);
  const std::u32string_view own = language == Language::Ru ? U"ыъэ" : language == Language::Uk ? U"іїєґ" : U"";
  return !own.empty() && lowered.find_first_of(own) != std::u32string::npos;
}

std::vector<Key> slice(const std::vector<Key>& keys, std::size_t from, std::size_t to) {
  return {keys.begin() + static_cast<std::ptrdiff_t>(from), keys.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::size_t edge_count(const std::vector<Key>& keys, const std::vector<const Layout*>& relevant, bool from_end) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < keys.size() && count < 2; ++i) {
    const Key key = from_end ? keys[keys.size() - 1 - i] : keys[i];
    const auto role = keys::role_of(relevant, key);
    if (role != keys::KeyRole::AlwaysBoundary && role != keys::KeyRole::Ambiguous) break;
    ++count;
  }
  return count;
}

}  // namespace

std::optional<Analysis> analyse(const WordRequest& request) {
  const auto pairs = keys::parse_pairs(request.pairs);
  if (!pairs) return std::nullopt;
  std::vector<Key> keys;
  for (const auto& text : request.keys) {
    const auto key = Key::parse(text);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  std::optional<Boundary> boundary, previous;
  try {
    boundary = parse_boundary(request.boundary);
    previous = parse_boundary(request.previous_boundary);
  } catch (const RequestRefused&) {
    return std::nullopt;
  }
  const auto positions = geometry::positions_from(&request.key_positions);
  const auto layouts = load_layouts(request.layouts, positions, false);
  const Layout* active = find_layout(layouts, request.active);
  if (active == nullptr) return Analysis::nothing("skipLayout", request);
  const auto relevant = keys::relevant(layouts, *pairs);
  const auto partners = keys::partners(active->language, *pairs);
  std::vector<const Layout*> others;
  for (const auto* layout : relevant) {
    if (layout->id != active->id && std::find(partners.begin(), partners.end(), layout->language) != partners.end()) {
      others.push_back(layout);
    }
  }
  const auto rank_of = [&](const Layout* l) {
    const bool preferred = request.preferred_cyrillic && *request.preferred_cyrillic == l->id;
    const bool cross = active->language != Language::En && l->language != Language::En && active->language != l->language;
    const auto at = static_cast<std::size_t>(std::find(partners.begin(), partners.end(), l->language) - partners.begin());
    return std::make_tuple(!preferred, cross, at);
  };
  std::stable_sort(others.begin(), others.end(), [&](const Layout* a, const Layout* b) { return rank_of(a) < rank_of(b); });
  if (request.skips(active->id) || others.empty()) return Analysis::nothing("skipLayout", request);

  const auto chars = keys::read(*active, keys);
  const auto boundary_char = boundary ? active->lookup(*boundary) : std::optional<char32_t>();
  if (!chars || (boundary && !boundary_char)) return Analysis::nothing(std::nullopt, request);
  const char32_t end_char = boundary_char.value_or(U'\0');  // U+0000: no boundary
  if (end_char == U'@') return Analysis::nothing("url", request);
  if (previous) {
    const auto c = active->lookup(*previous);
    if (c && std::u32string_view(U"/:@\\").find(*c) != std::u32string_view::npos) return Analysis::nothing("url", request);
  }

  Analysis a;
  a.layout = active->id;
  a.language = active->language;
  a.typed = *chars + (boundary ? std::u32string(1, end_char) : std::u32string());
  a.judge = request.judge;
  a.preferred_cyrillic = request.preferred_cyrillic;

  const std::size_t n = keys.size();
  const std::size_t lead = edge_count(keys, relevant, false), trail = edge_count(keys, relevant, true);
  std::vector<std::pair<std::size_t, std::size_t>> cuts;
  for (std::size_t s = 0; s <= lead; ++s) {
    for (std::size_t e = 0; e <= trail; ++e) {
      if (s + e < n) cuts.emplace_back(s, e);
    }
  }
  std::stable_sort(cuts.begin(), cuts.end(), [](const auto& x, const auto& y) { return x.first + x.second < y.first + y.second; });

  const auto never = never_set(request.never_words);
  const auto is_never = [&](std::u32string_view text) { return never.contains(text::lower(text)); };
  const auto [b0, b1] = filters::bare_range(*chars);
  a.bare = chars->substr(b0, b1 - b0);
  const auto edits = abbreviation::Edits::from_value(request.abbreviations ? &*request.abbreviations : nullptr);
  const bool listed = abbreviation::reads_as_listed(*active, slice(keys, b0, b1), others, edits);
  const bool caps = listed && std::none_of(a.bare.begin(), a.bare.end(), text::is_lower_letter);

  std::optional<std::string> reason;
  if (const auto filtered = filters::skip_reason_in(a.bare, active->language, listed)) reason = std::string(*filtered);
  else if (is_never(a.bare)) reason = "never";
  else if (request.terminal && !chars->empty() &&
           (chars->front() == U'-' || !std::all_of(chars->begin(), chars->end(), text::is_letter))) reason = "command";
  else if (a.bare.empty()) reason = "short";
  if (reason) return Analysis::nothing(reason, request);

  const auto bare_score = score::score(active->language, a.bare);
  for (const auto& [s, e] : cuts) {
    if (is_never(std::u32string_view(*chars).substr(s, n - e - s))) return Analysis::nothing("never", request);
  }
  const auto positions_of = [&](std::size_t from, std::size_t to) {
    std::vector<std::uint16_t> out;
    for (std::size_t i = from; i < to; ++i) out.push_back(active->position_of(keys[i].code));
    return out;
  };
  const auto add_check = [&](Language language, const std::u32string& text, std::vector<std::uint16_t> where) {
    CheckPair pair{language, text};
    if (std::find(a.check.begin(), a.check.end(), pair) != a.check.end()) return;
    a.check.push_back(pair);
    a.check_positions.emplace(std::move(pair), std::move(where));
  };
  if (!caps && !bare_score.outside) add_check(active->language, filters::check_text(a.bare), positions_of(b0, b1));

  std::optional<std::string> first_reason;
  bool passed = false;
  for (std::size_t index = 0; index < cuts.size(); ++index) {
    const auto [s, e] = cuts[index];
    const auto cut_keys = slice(keys, s, n - e);
    const auto cut = chars->substr(s, n - e - s);
    if (const auto skip = filters::skip_reason_in(cut, active->language, listed)) {
      if (index == 0) first_reason = std::string(*skip);
      continue;
    }
    const auto cut_score = score::score(active->language, cut);
    std::optional<std::u32string> typed_check;
    if (!caps && !cut_score.outside) {
      typed_check = filters::check_text(cut);
      add_check(active->language, *typed_check, positions_of(s, n - e));
    }
    const auto english = cyrillic_pair::english_reading(others, cut_keys);
    for (std::size_t rank = 0; rank < others.size(); ++rank) {
      const Layout& layout = *others[rank];
      const auto reading = keys::read(layout, cut_keys);
      if (!reading || !score::fits_alphabet(layout.language, *reading)) continue;
      const bool english_side = layout.language == Language::En || active->language == Language::En;
      if (layout.language != active->language && !english_side) {
        if (*reading == cut) {
          if (cyrillic_pair::protects_by_other_language(layout.language, cut, cut.size()) && typed_check) {
            add_check(layout.language, *typed_check, positions_of(s, n - e));
          }
          continue;
        }
        if (!cyrillic_pair::edges_are_signs(*active, slice(keys, 0, s)) ||
            !cyrillic_pair::edges_are_signs(*active, slice(keys, n - e, n))) {
          continue;
        }
      }
      WordOption o;
      const auto reading_score = score::score(layout.language, *reading);
      o.own_letters = own_letters_of(layout.language, *reading);
      const auto letters = short_rule::letter_count(*reading);
      const bool frequent =
          (reading->empty() || letters < 5) &&
          (short_words::is_frequent(layout.language, *reading) ||
           (layout.language != active->language && listed && english_side &&
            (abbreviation::is_listed(layout.language, *reading, edits) ||
             abbreviation::is_plain_word(layout.language, *reading))));
      if (frequent) {
        o.frequent = true;
      } else {
        o.term = short_words::is_term(layout.language, *reading);
        const bool keep = o.term || reading->size() >= 5 || bare_score.unseen || bare_score.outside || o.own_letters;
        if (!keep) continue;
        o.frequent = o.term;
      }
      o.typed = cut;
      o.reading = *reading;
      o.check = filters::check_text(*reading);
      o.layout = layout.id;
      o.printed = keys::printed(layout, *active, slice(keys, 0, s), *reading, slice(keys, n - e, n), boundary);
      o.typed_check = typed_check;
      o.has_english = english.has_value();
      o.english_cost = english.value_or(0);
      o.length = reading->size();
      o.start_trim = s;
      o.end_trim = e;
      o.layout_rank = rank;
      o.advantage = cut_score.cost - reading_score.cost;
      o.reading_cost = reading_score.cost;
      o.reading_unseen = reading_score.unseen;
      o.typed_implausible = bare_score.unseen || bare_score.outside;
      o.language = layout.language;
      a.options.push_back(std::move(o));
    }
    passed = true;
  }
  if (!passed) a.reason = first_reason;

  a.known = known_table(request.known);
  a.corrections = correction_table(request.known);
  a.positions_by_char = letter_positions(*active);
  a.history = history::prepare(request.history, *active, others, never, history::Depth::from_request(request.look_back));
  a.bare_positions = positions_of(b0, b1);
  // Typo readings come from the typo chooser of the sentence and typo engine;
  // without one no option carries a typo reading, so the word counts as its own.
  a.own_or_slip = true;
  a.context = context::current(keys, b0, b1, boundary, *active, others);
  if (!caps && !bare_score.outside) a.bare_check = filters::check_text(a.bare);
  a.space_boundary = end_char == U' ';
  return a;
}

}  // namespace kolvi::layout_fix::word
