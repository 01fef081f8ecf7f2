#include "layout_fix/word/Symbols.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::symbols {

namespace {

bool edge(char32_t c) { return !text::is_word_char(c) && !text::is_apostrophe(c); }

bool is_symbol(char32_t c) {
  return !text::is_ascii_letter(c) && !(c >= U'0' && c <= U'9') && !text::is_alphabetic(c) &&
         !(c >= 0xB2 && text::is_numeric(c)) && !text::is_whitespace(c);
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Json retype_answer(std::u32string_view old, std::u32string_view text) {
  return Json{{"action", "replace"},
              {"deleteCount", text::utf16_length(old)},
              {"text", text::utf8(text)},
              {"switchTo", nullptr},
              {"undo", {{"deleteCount", text::utf16_length(text)}, {"text", text::utf8(old)}, {"switchTo", nullptr}}}};
}

std::optional<Reading> read(const Layouts& layouts, const keys::Pairs& pairs, const Layout& active,
                            const std::vector<Key>& keys, bool glued, const std::vector<std::string>& skip_layouts,
                            const std::vector<std::string>& never_words) {
  if (active.language != Language::Ru && active.language != Language::Uk) return std::nullopt;
  if (contains(skip_layouts, active.id) || !keys::has_partner(active.language, Language::En, pairs)) return std::nullopt;
  const auto relevant = keys::relevant(layouts, pairs);
  const auto english = std::find_if(relevant.begin(), relevant.end(), [](const Layout* l) { return l->language == Language::En; });
  if (english == relevant.end()) return std::nullopt;
  const auto chars = keys::read(active, keys);
  if (!chars) return std::nullopt;
  std::size_t start = 0;
  while (start < chars->size() && edge((*chars)[start])) ++start;
  std::size_t end = chars->size();
  while (end > start && edge((*chars)[end - 1])) --end;
  Reading r;
  r.language = active.language;
  r.lead = chars->substr(0, start);
  r.trail = chars->substr(end);
  r.core = chars->substr(start, end - start);
  if (r.core.empty()) return std::nullopt;
  const std::vector<Key> core_keys(keys.begin() + static_cast<std::ptrdiff_t>(start),
                                   keys.begin() + static_cast<std::ptrdiff_t>(end));
  const auto symbols = keys::read(**english, core_keys);
  if (!symbols || !std::all_of(symbols->begin(), symbols->end(), is_symbol)) return std::nullopt;
  if (!std::all_of(r.core.begin(), r.core.end(), [](char32_t c) { return text::is_ascii_letter(c) || text::is_alphabetic(c); })) {
    return std::nullopt;
  }
  const bool joined = !r.lead.empty() || glued;
  if (r.core.size() + (joined ? 1 : 0) <= 1) return std::nullopt;
  const auto w = text::lower(filters::check_text(r.core));
  static const std::vector<std::u32string> ru_words = {U"ёж", U"эх", U"хэ", U"бэ"};
  static const std::vector<std::u32string> uk_words = {U"їж"};
  const auto& fixed = active.language == Language::Ru ? ru_words : uk_words;
  if (short_words::is_protected_short(active.language, r.core) || std::find(fixed.begin(), fixed.end(), w) != fixed.end()) {
    return std::nullopt;
  }
  for (const auto& never : never_words) {
    if (text::lower(text::utf32(never)) == w) return std::nullopt;
  }
  r.symbols = *symbols;
  const char32_t first = r.symbols.front();
  r.bracket = (first == U')' || first == U']' || first == U'}') &&
              std::all_of(r.symbols.begin(), r.symbols.end(), [&](char32_t c) { return c == first; });
  if (!joined && std::all_of(r.core.begin(), r.core.end(), text::is_lower_letter) && !(r.bracket && r.trail.empty())) {
    const bool plain_trail = std::all_of(r.trail.begin(), r.trail.end(), [](char32_t c) {
      return c == U'!' || c == U',' || c == U'.' || c == U'?' || c == U'…';
    });
    if (plain_trail) {
      const std::vector<Key> head(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(end));
      for (const auto* layout : relevant) {
        if (layout->language == Language::En || layout->language == active.language) continue;
        if (!keys::has_partner(active.language, layout->language, pairs) || contains(skip_layouts, layout->id)) continue;
        const auto text = keys::read(*layout, head);
        if (text && short_words::list(layout->language).contains(text::lower(*text))) {
          r.in_other_layout = true;
          break;
        }
      }
    }
  }
  return r;
}

std::optional<Token> token(const WordRequest& request) {
  if (request.terminal) return std::nullopt;
  const auto pairs = keys::parse_pairs(request.pairs);
  if (!pairs) return std::nullopt;
  std::vector<Key> keys;
  for (const auto& text : request.keys) {
    const auto key = Key::parse(text);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  const auto layouts = load_layouts(request.layouts, {}, false);
  const Layout* active = find_layout(layouts, request.active);
  if (active == nullptr) return std::nullopt;
  bool glued = false;
  if (request.previous_boundary && *request.previous_boundary != "tab" && *request.previous_boundary != "enter") {
    const auto key = Key::parse(*request.previous_boundary);
    if (!key) return std::nullopt;
    const auto c = active->lookup(*key);
    glued = c && !text::is_whitespace(*c);
  }
  auto reading = read(layouts, *pairs, *active, keys, glued, request.skip_layouts, request.never_words);
  if (!reading) return std::nullopt;
  Token token{std::move(*reading), std::nullopt};
  if (request.boundary) {
    const auto boundary = Boundary::parse(*request.boundary);
    if (!boundary) return std::nullopt;
    token.boundary = active->lookup(*boundary);
    if (!token.boundary) return std::nullopt;
  }
  return token;
}

Json Token::decide(const std::vector<KnownAnswer>& known) const {
  if (reading.core.size() >= 3) {
    const auto form = text::utf8(filters::check_text(reading.core));
    for (const auto& answer : known) {
      if (answer.known && answer.word == form && parse_language(answer.language) == reading.language) {
        return Json{{"action", "keep"}};
      }
    }
  }
  const std::u32string tail = boundary ? std::u32string(1, *boundary) : std::u32string();
  return retype_answer(reading.wrap(reading.core) + tail, reading.wrap(reading.symbols) + tail);
}

}  // namespace kolvi::layout_fix::symbols
