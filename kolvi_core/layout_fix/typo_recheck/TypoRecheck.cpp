#include "layout_fix/typo_recheck/TypoRecheck.h"

#include <algorithm>

#include "layout_fix/Record.h"
#include "layout_fix/history/History.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoCandidates.h"

namespace kolvi::layout_fix::typo_recheck {

namespace {

SegmentWord read_word(const Json& value) {
  const Record r(value, {"keys", "boundary", "spaceAfter", "text"});
  return {r.required_strings("keys"), r.required_string("boundary"), r.flag_or_false("spaceAfter"),
          r.optional_string("text")};
}

std::vector<SegmentWord> read_words(const Json& value) {
  if (!value.is_array()) throw RequestRefused{};
  std::vector<SegmentWord> words;
  for (const auto& element : value) words.push_back(read_word(element));
  return words;
}

bool passes_word_check(std::u32string_view word, Language language) {
  const auto shape = typo_candidates::case_of(word);
  return typo_candidates::fits_language(word, language) && shape != typo_candidates::CaseShape::Other;
}

struct Parts {
  std::u32string lead, core, trail;
};

Parts split(const std::u32string& word) {
  const auto first = std::find_if(word.begin(), word.end(), text::is_alphabetic);
  if (first == word.end()) return {word, {}, {}};
  const auto last = std::find_if(word.rbegin(), word.rend(), text::is_alphabetic).base();
  return {{word.begin(), first}, {first, last}, {last, word.end()}};
}

Json replace_answer(const Parts& parts, const std::u32string& word, const std::u32string& chosen,
                    const std::u32string& rest, const std::u32string& typed, const std::u32string& tail_after,
                    std::size_t after_count) {
  const std::u32string next = parts.lead + chosen + rest;
  return Json{{"action", "replace"},
              {"deleteCount", utf16(word + tail_after)},
              {"text", text::utf8(next)},
              {"historyUsed", after_count},
              {"undo", Json{{"deleteCount", utf16(next)}, {"text", text::utf8(typed + tail_after)}}}};
}

}  // namespace

std::size_t utf16(std::u32string_view chars) { return text::utf16_length(chars); }

std::optional<Tail> tail(const std::string& boundary, bool space_after, const Layout& layout) {
  Tail t;
  char32_t c = 0;
  if (boundary == "tab" || boundary == "enter") {
    c = boundary == "tab" ? U'\t' : U'\n';
    t.enter_or_tab = true;
  } else {
    const auto key = Key::parse(boundary);
    if (!key) return std::nullopt;
    const auto printed = layout.lookup(*key);
    if (!printed) return std::nullopt;
    c = *printed;
  }
  t.text.push_back(c);
  if (space_after) {
    t.text.push_back(U' ');
    t.ends_sentence = c == U'.' || c == U'!' || c == U'?' || c == U'…';
  }
  return t;
}

std::variant<OnScreen, Unreadable, Invalid> on_screen(const SegmentWord& word, const Layout& layout) {
  std::vector<Key> pressed;
  for (const auto& name : word.keys) {
    const auto key = Key::parse(name);
    if (!key) return Invalid{};
    pressed.push_back(*key);
  }
  std::optional<std::u32string> chars;
  if (word.text) chars = text::utf32(*word.text);
  else chars = keys::read(layout, pressed);
  if (!chars) return Unreadable{};
  auto t = tail(word.boundary, word.space_after, layout);
  if (!t) return Invalid{};
  return OnScreen{std::move(*chars), std::move(*t)};
}

std::u32string judge_before(const std::vector<SegmentWord>& words, std::size_t limit, const Layout& layout) {
  std::vector<std::u32string> pieces;
  for (const auto& word : words) {
    if (pieces.size() >= limit) break;
    const auto seen = on_screen(word, layout);
    const auto* shown = std::get_if<OnScreen>(&seen);
    if (shown == nullptr || shown->tail.ends_sentence || shown->tail.enter_or_tab) break;
    pieces.push_back(shown->text + shown->tail.text);
  }
  std::u32string out;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += *it;
  return out;
}

Json typo_recheck(const Json& value) {
  const Record r(value, {"active", "layouts", "lookBack", "word", "typed", "alternatives", "boundary", "spaceAfter",
                         "after", "history", "judge"});
  const auto active_id = r.required_string("active");
  const Json& layout_values = r.required_array("layouts");
  const auto look_back = r.raw("lookBack");
  const auto word = text::utf32(r.required_string("word"));
  const auto typed = text::utf32(r.required_string("typed"));
  const auto alternatives = r.required_strings("alternatives");
  const auto boundary = r.required_string("boundary");
  const bool space_after = r.flag_or_false("spaceAfter");
  const Json* after_value = r.get("after");
  if (after_value == nullptr) throw RequestRefused{};
  const auto after = read_words(*after_value);
  std::vector<SegmentWord> history;
  if (const Json* h = r.get("history")) history = read_words(*h);
  const auto judge = r.optional_string("judge");

  const auto layouts = load_layouts(layout_values, {}, false);
  const Layout* layout = find_layout(layouts, active_id);
  if (layout == nullptr || after.empty()) throw RequestRefused{};
  const Parts parts = split(word);
  if (parts.core.empty() || !passes_word_check(parts.core, layout->language)) throw RequestRefused{};
  std::vector<std::u32string> options{parts.core};
  for (const auto& alternative : alternatives) {
    const auto chars = text::utf32(alternative);
    if (chars.empty() || !passes_word_check(chars, layout->language)) throw RequestRefused{};
    options.push_back(chars);
  }
  const auto fixed_tail = tail(boundary, space_after, *layout);
  if (!fixed_tail) throw RequestRefused{};
  bool sentence_end = fixed_tail->ends_sentence, hard = fixed_tail->enter_or_tab;
  std::u32string after_text;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto seen = on_screen(after[i], *layout);
    if (std::holds_alternative<Invalid>(seen)) throw RequestRefused{};
    if (std::holds_alternative<Unreadable>(seen)) return Json{{"action", "keep"}};
    const auto& shown = std::get<OnScreen>(seen);
    if (i + 1 < after.size()) {
      sentence_end = sentence_end || shown.tail.ends_sentence;
      hard = hard || shown.tail.enter_or_tab;
    }
    after_text += shown.text + shown.tail.text;
  }
  const auto depth = history::Depth::from_request(look_back);
  const auto limit = static_cast<std::size_t>(std::min(depth.words, 3));
  if (alternatives.empty() || after.size() > limit || hard || (depth.sentence_only && sentence_end)) {
    return Json{{"action", "keep"}};
  }
  const std::u32string tail_after = fixed_tail->text + after_text;
  const std::u32string rest = parts.trail + tail_after;
  if (!judge) {
    Json listed = Json::array();
    for (const auto& option : options) listed.push_back(text::utf8(option));
    const auto before = judge_before(history, static_cast<std::size_t>(std::max(depth.words, 0)), *layout) + parts.lead;
    return Json{{"action", "askJudge"},
                {"before", text::utf8(before)},
                {"word", text::utf8(parts.core)},
                {"after", text::utf8(rest)},
                {"options", std::move(listed)}};
  }
  const auto chosen = std::find(alternatives.begin(), alternatives.end(), *judge);
  if (chosen == alternatives.end() || text::utf32(*chosen) == parts.core) return Json{{"action", "keep"}};
  return replace_answer(parts, word, text::utf32(*chosen), rest, typed, tail_after, after.size());
}

}  // namespace kolvi::layout_fix::typo_recheck
