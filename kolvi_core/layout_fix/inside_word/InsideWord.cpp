#include "layout_fix/inside_word/InsideWord.h"

#include <algorithm>

#include "layout_fix/Record.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::inside_word {

namespace {

bool alnum(char32_t c) { return text::is_ascii_letter(c) || (c >= U'0' && c <= U'9') || text::is_alphabetic(c) || text::is_numeric(c); }

bool joiner(char32_t c) {
  return c == 0x27 || c == 0x2D || c == 0x60 || c == 0x2BC || c == 0x2010 || c == 0x2011 || c == 0x2018 || c == 0x2019;
}

std::u32string part_before(std::u32string_view left) {
  std::size_t start = left.size();
  while (start > 0) {
    const std::size_t i = start - 1;
    const char32_t c = left[i];
    bool belongs = alnum(c);
    if (!belongs && joiner(c) && i > 0) {
      const bool before = alnum(left[i - 1]);
      belongs = i == left.size() - 1 ? before : before && alnum(left[i + 1]);
    }
    if (!belongs) break;
    start = i;
  }
  return std::u32string(left.substr(start));
}

std::u32string part_after(std::u32string_view right) {
  std::size_t end = 0;
  while (end < right.size()) {
    const char32_t c = right[end];
    bool belongs = alnum(c);
    if (!belongs && joiner(c) && end + 1 < right.size()) {
      const bool after = alnum(right[end + 1]);
      belongs = end == 0 ? after : after && alnum(right[end - 1]);
    }
    if (!belongs) break;
    ++end;
  }
  return std::u32string(right.substr(0, end));
}

Script word_script(std::u32string_view word) {
  Script found = Script::None;
  for (const char32_t c : word) {
    if (joiner(c)) continue;
    const Script s = script_of(c);
    if (s == Script::None) return Script::None;
    if (found != Script::None && found != s) return Script::None;
    found = s;
  }
  return found;
}

// Russian-only and Ukrainian-only marker letters of a lower-cased word.
std::pair<bool, bool> markers(std::u32string_view lowered) {
  const auto has = [&](std::u32string_view set) { return lowered.find_first_of(set) != std::u32string_view::npos; };
  return {has(keys::script_marker_letters(Language::Ru)), has(keys::script_marker_letters(Language::Uk))};
}

Json replace_answer(const std::string& active, const std::string& chosen, char32_t typed, char32_t letter, bool at_caret) {
  return Json{{"action", "replace"},
              {"wordAtCaret", at_caret},
              {"deleteCount", typed > 0xFFFF ? 2 : 1},
              {"text", text::utf8(letter)},
              {"switchTo", chosen},
              {"undo", {{"deleteCount", letter > 0xFFFF ? 2 : 1}, {"text", text::utf8(typed)}, {"switchTo", active}}}};
}

const Layout* first_of(const std::vector<const Layout*>& layouts, Language language) {
  const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const Layout* l) { return l->language == language; });
  return found == layouts.end() ? nullptr : *found;
}

}  // namespace

Script script_of(char32_t c) {
  if (text::is_ascii_letter(c)) return Script::Latin;
  if (text::is_cyrillic_letter(c)) return Script::Cyrillic;
  return Script::None;
}

std::u32string caret_token(std::u32string_view left, std::u32string_view right) {
  std::size_t start = left.size();
  while (start > 0 && !text::is_whitespace(left[start - 1])) --start;
  std::size_t end = 0;
  while (end < right.size() && !text::is_whitespace(right[end])) ++end;
  return std::u32string(left.substr(start)) + std::u32string(right.substr(0, end));
}

bool is_address_or_mail(std::u32string_view left, std::u32string_view right) {
  const auto token = caret_token(left, right);
  std::size_t start = 0, end = token.size();
  while (start < end && !alnum(token[start])) ++start;
  while (end > start && !alnum(token[end - 1])) --end;
  if (filters::looks_like_address(text::utf8(text::lower(std::u32string_view(token).substr(start, end - start))))) {
    return true;
  }
  return token.find(U'@') != std::u32string::npos;
}

bool is_address_or_code(std::u32string_view left, std::u32string_view right) {
  return is_address_or_mail(left, right) || caret_token(left, right).find(U'_') != std::u32string::npos;
}

Json inside_word(const Json& request) {
  const Record record(request, {"key", "active", "layouts", "pairs", "skipLayouts", "left", "right", "preferredCyrillic"});
  const auto key = Key::parse(record.required_string("key"));
  const auto active_id = record.required_string("active");
  const Json& layout_values = record.required_array("layouts");
  const auto pairs = keys::parse_pairs(record.required_strings("pairs"));
  const auto skip = record.strings_or_empty("skipLayouts");
  const auto left_text = record.optional_string("left");
  const auto right_text = record.optional_string("right");
  const auto preferred = record.optional_string("preferredCyrillic");
  if (!pairs || !key) throw RequestRefused{};
  const auto layouts = load_layouts(layout_values, {}, false);
  const Layout* active = find_layout(layouts, active_id);
  if (active == nullptr) throw RequestRefused{};

  const auto left = text::utf32(left_text.value_or(""));
  const auto right = text::utf32(right_text.value_or(""));
  const auto before = part_before(left);
  const auto word = before + part_after(right);
  const bool given = left_text || right_text;
  const bool at_caret = given && !before.empty();
  const Json keep{{"action", "keep"}, {"wordAtCaret", at_caret}};

  if (std::find(skip.begin(), skip.end(), active->id) != skip.end()) return keep;
  if (keys::partners(active->language, *pairs).empty()) return keep;
  if (!given) return Json{{"action", "read"}};
  if (is_address_or_code(left, right)) return keep;
  if (std::none_of(before.begin(), before.end(), text::is_alphabetic)) return keep;
  const Script script = word_script(word);
  if (script == Script::None) return keep;
  const auto typed = active->lookup(*key);
  if (!typed || !(text::is_ascii_letter(*typed) || text::is_alphabetic(*typed))) return keep;
  const auto relevant = keys::relevant(layouts, *pairs);
  const auto lowered = text::lower(word);
  const auto [ru_marks, uk_marks] = markers(lowered);

  if (script_of(*typed) == script) {
    if (script == Script::Latin) return keep;
    const bool cyrillic_pair = keys::has_partner(Language::Ru, Language::Uk, *pairs);
    if (!cyrillic_pair || ru_marks == uk_marks) return keep;
    const auto typed_lower = text::lower(std::u32string(1, *typed));
    const Language wanted = ru_marks ? Language::Uk : Language::Ru;  // the typed letter's kind
    if (keys::script_marker_letters(wanted).find(typed_lower) == std::u32string_view::npos) return keep;
    const Layout* target = first_of(relevant, ru_marks ? Language::Ru : Language::Uk);
    if (target == nullptr) return keep;
    const auto letter = target->lookup(*key);
    if (!letter || !text::is_cyrillic_letter(*letter)) return keep;
    return replace_answer(active->id, target->id, *typed, *letter, at_caret);
  }

  const Layout* target = nullptr;
  if (script == Script::Latin) {
    target = first_of(relevant, Language::En);
  } else if (!(ru_marks && uk_marks)) {
    std::vector<const Layout*> candidates;
    for (const auto* layout : relevant) {
      const bool ru = layout->language == Language::Ru, uk = layout->language == Language::Uk;
      if ((ru_marks && ru) || (uk_marks && uk) || (!ru_marks && !uk_marks && (ru || uk))) candidates.push_back(layout);
    }
    const auto pair_rank = [&](const Layout* l) {
      for (std::size_t i = 0; i < pairs->size(); ++i) {
        if ((*pairs)[i].first == l->language || (*pairs)[i].second == l->language) return i;
      }
      return pairs->size();
    };
    for (const auto* candidate : candidates) {
      if (preferred && candidate->id == *preferred) {
        target = candidate;
        break;
      }
      if (target == nullptr || pair_rank(candidate) < pair_rank(target)) target = candidate;
    }
  }
  if (target == nullptr) return keep;
  const auto letter = target->lookup(*key);
  const bool fits = letter && (script == Script::Latin ? text::is_ascii_letter(*letter) : text::is_cyrillic_letter(*letter));
  if (!fits) return keep;
  return replace_answer(active->id, target->id, *typed, *letter, at_caret);
}

}  // namespace kolvi::layout_fix::inside_word
