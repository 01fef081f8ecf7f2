#include "layout_fix/transformations/Triggers.h"

#include <algorithm>

#include "layout_fix/convert/Convert.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/transformations/Transformations.h"

namespace kolvi::layout_fix::transformations {

namespace {

// Byte offset where the final break (CR LF, LF, CR or space) starts.
std::optional<std::size_t> break_start(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t at;
  if (text.ends_with("\r\n")) at = text.size() - 2;
  else if (text.back() == '\n' || text.back() == '\r' || text.back() == ' ') at = text.size() - 1;
  else return std::nullopt;
  if (at == 0) return std::nullopt;
  return at;
}

// The character that ends `text`, whitespace or not; true when there is none.
bool whitespace_before(std::string_view text) {
  if (text.empty()) return true;
  const auto chars = text::utf32(text);
  return text::is_whitespace(chars.back());
}

}  // namespace

Json replacement(std::string_view text, std::size_t start, std::size_t break_start, std::string_view replacement_text) {
  Json answer{{"action", "replace"},
              {"start", text::utf16_length(text.substr(0, start))},
              {"length", text::utf16_length(text.substr(start))},
              {"original", std::string(text.substr(start))},
              {"text", std::string(replacement_text) + std::string(text.substr(break_start))},
              {"switchTo", nullptr},
              {"wordsChanged", 1}};
  if (needs_paste(replacement_text)) answer["paste"] = true;
  return answer;
}

std::optional<Json> decide(std::string_view text, bool at_start, const Json* list) {
  const auto b = break_start(text);
  if (!b) return std::nullopt;
  const auto before = text.substr(0, *b);
  const Pair* match = nullptr;
  std::size_t match_start = 0;
  const auto pairs = limited_pairs(list);
  for (const auto& pair : pairs) {
    if (!at_start && pair.from.size() >= before.size() && std::string_view(pair.from).ends_with(before)) {
      return Json{{"action", "readMore"}};
    }
    if (pair.from.size() > before.size() || !before.ends_with(pair.from)) continue;
    const std::size_t start = *b - pair.from.size();
    if (!whitespace_before(text.substr(0, start))) continue;
    if (match == nullptr || start < match_start) {
      match = &pair;
      match_start = start;
    }
  }
  if (match == nullptr) return std::nullopt;
  return replacement(text, match_start, *b, match->to);
}

std::optional<Json> decide_other_layout(std::string_view text, bool at_start, const Json* list, const Layout& current,
                                        const std::vector<const Layout*>& others,
                                        const std::set<std::u32string>& never_words,
                                        const abbreviation::Edits& edits) {
  const auto b = break_start(text);
  if (!b) return std::nullopt;
  std::vector<Pair> pairs;
  for (auto& pair : limited_pairs(list)) {
    const auto from = text::utf32(pair.from);
    if (std::count_if(from.begin(), from.end(), text::is_alphabetic) >= 3) pairs.push_back(std::move(pair));
  }
  if (pairs.empty() || others.empty()) return std::nullopt;
  const auto before = text::utf32(text.substr(0, *b));
  const auto map = convert::reverse_map(current);
  std::optional<std::pair<std::size_t, const Pair*>> overall;
  for (const auto* other : others) {
    const auto retyped = convert::recode(before, map, *other);
    std::optional<std::pair<std::size_t, const Pair*>> best;
    for (const auto& pair : pairs) {
      const auto from = text::utf32(pair.from);
      if (!at_start && from.size() >= retyped.size() && std::u32string_view(from).ends_with(retyped)) {
        return Json{{"action", "readMore"}};
      }
      if (!retyped.ends_with(from)) continue;
      const std::size_t k = from.size();
      if (retyped.size() > k && !text::is_whitespace(retyped[retyped.size() - k - 1])) continue;
      const auto typed = before.substr(before.size() - k);
      const std::size_t start = text::utf8(std::u32string_view(before).substr(0, before.size() - k)).size();
      const auto lowered = text::lower(typed);
      const auto [b0, b1] = filters::bare_range(lowered);
      const auto bare = lowered.substr(b0, b1 - b0);
      const Language language = current.language;
      const bool own_word = never_words.contains(lowered) || never_words.contains(bare) ||
                            freq::lookup(language, bare).has_value() || lexicon::contains(language, text::utf8(bare)) ||
                            short_words::is_term(language, bare) ||
                            abbreviation::is_listed(language, text::upper(bare), edits);
      if (own_word) continue;
      if (!best || start < best->first) best = std::make_pair(start, &pair);
    }
    if (best && (!overall || best->first < overall->first)) overall = best;
  }
  if (!overall) return std::nullopt;
  return replacement(text, overall->first, *b, overall->second->to);
}

}  // namespace kolvi::layout_fix::transformations
