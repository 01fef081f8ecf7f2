#include "layout_fix/typo/TypoScreen.h"

#include <algorithm>
#include <cstdio>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/history/History.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoCandidates.h"

namespace kolvi::layout_fix::typo_screen {

namespace {

using typo_candidates::CaseShape;

std::optional<Boundary> read_boundary(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto boundary = Boundary::parse(*text);
  if (!boundary) throw RequestRefused{};
  return boundary;
}

bool is_typo_only(Language language) { return !is_layout_language(language); }

Json ask_answer(const Screened& s, const typo::TypoRequest&) {
  Json variants = Json::array();
  if (!s.tuning.ignore_known) {
    for (const auto& v : typo_candidates::variants(s.letters, s.positions, *s.layout, s.tuning, s.capitalised)) {
      if (!freq::lookup(s.layout->language, v)) variants.push_back(text::utf8(v));
    }
  }
  return Json{{"action", "ask"},
              {"word", text::utf8(s.bare())},
              {"language", std::string(code(s.layout->language))},
              {"variants", std::move(variants)}};
}

bool guess_differs_only_in_case(const Screened& s, const typo::TypoRequest& request) {
  const auto bare = s.bare();
  for (const auto& guess : typo::first_guesses(request, s.tuning.max_guesses)) {
    const auto chars = text::utf32(guess);
    if (chars != bare && typo_candidates::lower(chars) == s.letters) return true;
  }
  return false;
}

}  // namespace

Outcome screen(const typo::TypoRequest& request, const Layouts& layouts, typo::TuningFunction tuning_of) {
  if (!request.typed_known && (request.guesses || request.known)) throw RequestRefused{};
  std::vector<Key> pressed;
  for (const auto& name : request.keys) {
    const auto key = Key::parse(name);
    if (!key) throw RequestRefused{};
    pressed.push_back(*key);
  }
  const auto boundary = read_boundary(request.boundary);
  const auto previous = read_boundary(request.previous_boundary);
  const Layout* layout = find_layout(layouts, request.active);
  if (layout == nullptr) throw RequestRefused{};
  Screened s;
  s.layout = layout;
  s.tuning = tuning_of(layout->language);
  const Language language = layout->language;

  if (std::find(request.skip_layouts.begin(), request.skip_layouts.end(), layout->id) != request.skip_layouts.end()) {
    return KeepReason{"отключено или раскладка в skipLayouts"};
  }
  if (is_typo_only(language) &&
      std::any_of(pressed.begin(), pressed.end(), [&](const Key& k) { return layout->dead_keys.contains(k); })) {
    return KeepReason{"мёртвая клавиша: слово с надстрочным знаком, ядро его не собирает"};
  }
  const auto end_char = boundary ? layout->lookup(*boundary) : std::nullopt;
  if (!end_char) return KeepReason{"слово не кончилось границей"};
  s.boundary_char = *end_char;
  const auto previous_char = previous ? layout->lookup(*previous) : std::nullopt;
  if (*end_char == U'@' ||
      (previous_char && std::u32string_view(U"/:@\\").find(*previous_char) != std::u32string_view::npos)) {
    return KeepReason{"адрес или путь (@ / \\ :)"};
  }
  const auto typed = keys::read(*layout, pressed);
  if (!typed) return KeepReason{"у клавиши нет символа на раскладке"};
  s.typed = *typed;
  std::tie(s.bare_start, s.bare_end) = filters::bare_range(s.typed);
  for (std::size_t i = s.bare_start; i < s.bare_end; ++i) s.positions.push_back(layout->position_of(pressed[i].code));
  const auto bare = s.bare();
  const auto letter_count = static_cast<std::size_t>(std::count_if(bare.begin(), bare.end(), text::is_letter));

  if (request.typed_known == true) return KeepReason{"словарь знает набранное слово"};
  if (letter_count < s.tuning.min_len) {
    return KeepReason{"короче порога: " + std::to_string(letter_count) + " букв < " +
                      std::to_string(s.tuning.min_len) + " (min_len)"};
  }
  if (!typo_candidates::fits_language(bare, language)) return KeepReason{"буквы не языка раскладки"};
  const auto shape = typo_candidates::case_of(bare);
  if (shape == CaseShape::Other) return KeepReason{"ВСЕ ЗАГЛАВНЫЕ или смешанный регистр"};
  s.capitalised = shape == CaseShape::Capitalised;
  if (s.capitalised && !request.history.empty() && !history::ends_sentence_in(request.history.front(), *layout)) {
    return KeepReason{"заглавная не в начале предложения (имя)"};
  }
  s.letters = typo_candidates::lower(bare);
  for (const auto& never : request.never_words) {
    if (text::lower(text::utf32(never)) == s.letters) return KeepReason{"слово из neverWords"};
  }
  if (s.tuning.typed_impossible && !score::score(language, s.letters).unseen) {
    return KeepReason{"в слове нет невозможной тройки букв (typed_impossible)"};
  }
  if (s.tuning.typed_in_freq_keeps && freq::lookup(language, s.letters)) {
    return KeepReason{"набранное есть в списке частоты (typed_in_freq_keeps)"};
  }
  if (!request.typed_known) return ask_answer(s, request);
  if (guess_differs_only_in_case(s, request)) return KeepReason{"подсказка отличается только регистром (имя)"};
  return s;
}

Json Screened::replacement(std::u32string_view word, const std::vector<std::string>& alternatives) const {
  std::u32string original = typed;
  original.push_back(boundary_char);
  std::u32string next = typed.substr(0, bare_start);
  next += word;
  next += typed.substr(bare_end);
  next.push_back(boundary_char);
  return Json{{"action", "replace"},
              {"deleteCount", text::utf16_length(original)},
              {"text", text::utf8(next)},
              {"alternatives", alternatives},
              {"undo", Json{{"deleteCount", text::utf16_length(next)}, {"text", text::utf8(original)}}}};
}

Json keep(bool explain, const std::string& why) {
  Json answer{{"action", "keep"}};
  if (explain) answer["why"] = why;
  return answer;
}

std::string quoted_list(const std::vector<std::string>& entries, bool control_escapes) {
  std::string out = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += ", ";
    out += '"';
    for (const char32_t c : text::utf32(entries[i])) {
      if (c == U'"' || c == U'\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (control_escapes && (c == U'\t' || c == U'\r' || c == U'\n' || c == 0)) {
        out += c == U'\t' ? "\\t" : c == U'\r' ? "\\r" : c == U'\n' ? "\\n" : "\\0";
      } else if (control_escapes && (c < 0x20 || (c >= 0x7F && c <= 0x9F))) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
        out += buffer;
      } else {
        out += text::utf8(c);
      }
    }
    out += '"';
  }
  return out + "]";
}

Json keep_answer(bool explain, std::size_t limit, const typo::TypoRequest& request) {
  return keep(explain, "модель: кроме набранного нет кандидатов (подсказки macOS " +
                           quoted_list(typo::first_guesses(request, limit), true) + ", формы словаря не нашлись)");
}

}  // namespace kolvi::layout_fix::typo_screen
