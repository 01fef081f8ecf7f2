#include "layout_fix/keys/Keys.h"

#include <algorithm>
#include <array>

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::keys {

std::optional<Pairs> parse_pairs(const std::vector<std::string>& texts) {
  Pairs pairs;
  for (const auto& text : texts) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto first = parse_language(std::string_view(text).substr(0, dash));
    const auto second = parse_language(std::string_view(text).substr(dash + 1));
    if (!first || !second || *first == *second) return std::nullopt;
    if (!is_layout_language(*first) || !is_layout_language(*second)) return std::nullopt;
    pairs.emplace_back(*first, *second);
  }
  return pairs;
}

std::vector<Language> partners(Language language, const Pairs& pairs) {
  std::vector<Language> out;
  for (const auto& [a, b] : pairs) {
    if (a == language) out.push_back(b);
    else if (b == language) out.push_back(a);
  }
  return out;
}

bool has_partner(Language language, Language other, const Pairs& pairs) {
  const auto list = partners(language, pairs);
  return std::find(list.begin(), list.end(), other) != list.end();
}

std::vector<const Layout*> relevant(const Layouts& layouts, const Pairs& pairs) {
  std::vector<const Layout*> out;
  for (const auto& layout : layouts) {
    const bool paired = std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
      return p.first == layout.language || p.second == layout.language;
    });
    if (paired) out.push_back(&layout);
  }
  return out;
}

std::set<Key> all_keys(const std::vector<const Layout*>& layouts) {
  std::set<Key> keys;
  for (const auto* layout : layouts) {
    for (const auto& [key, c] : layout->chars) keys.insert(key);
  }
  return keys;
}

std::optional<KeyRole> role_of(const std::vector<const Layout*>& layouts, Key key) {
  bool symbol = false, letter = false, digit = false;
  for (const auto* layout : layouts) {
    const auto c = layout->lookup(key);
    if (!c) return std::nullopt;
    if (text::is_apostrophe(*c)) {
      symbol = letter = true;
    } else if (text::is_letter(*c)) {
      letter = true;
    } else if (*c == U'_' || text::is_digit(*c)) {
      digit = true;
    } else {
      symbol = true;
    }
  }
  if (symbol && !digit && !letter) return KeyRole::AlwaysBoundary;
  if (symbol && letter && !digit) return KeyRole::Ambiguous;
  return KeyRole::Neither;
}

char32_t edge_char(const Layout& layout, const Layout& other, Key key) {
  const auto own = layout.lookup(key);
  if (own && !text::is_word_char(*own) && !text::is_apostrophe(*own)) return *own;
  return other.lookup(key).value_or(U' ');
}

std::u32string printed(const Layout& layout, const Layout& other, const std::vector<Key>& leading,
                       std::u32string_view letters, const std::vector<Key>& trailing,
                       const std::optional<Boundary>& boundary) {
  std::u32string out;
  for (const Key key : leading) out.push_back(edge_char(layout, other, key));
  out += letters;
  for (const Key key : trailing) out.push_back(edge_char(layout, other, key));
  if (boundary) {
    if (const Key* key = boundary->key()) out.push_back(edge_char(layout, other, *key));
    else out.push_back(*layout.lookup(*boundary));
  }
  return out;
}

std::u32string_view script_marker_letters(Language language) {
  if (language == Language::Uk) return U"іїєґ";
  if (language == Language::Ru) return U"ыъэё";
  return U"ыъэ";
}

bool english_apostrophe_plausible(std::u32string_view word) {
  auto lowered = text::lower(word);
  for (auto& c : lowered) {
    if (text::is_apostrophe(c)) c = U'\'';
  }
  static constexpr std::array<std::u32string_view, 9> kWhole = {U"'em", U"o'er", U"e'er", U"'tis", U"y'all",
                                                                U"ma'am", U"c'mon", U"ne'er", U"'twas"};
  if (std::find(kWhole.begin(), kWhole.end(), lowered) != kWhole.end()) return true;
  const auto count = std::count(lowered.begin(), lowered.end(), U'\'');
  if (count == 0) return true;
  if (count > 1) return false;
  const auto at = lowered.find(U'\'');
  const std::u32string_view head = std::u32string_view(lowered).substr(0, at);
  const std::u32string_view tail = std::u32string_view(lowered).substr(at + 1);
  if (head.empty() || tail.empty()) return false;
  if (tail == U"re" || tail == U"ve" || tail == U"ll") return true;
  if (tail == U"t" && head.size() >= 2 && head.back() == U'n') return true;
  if (tail == U"d" || tail == U"m" || tail == U"s") return true;
  return (head == U"d" || head == U"l" || head == U"o") && tail.size() >= 3;
}

std::optional<std::u32string> read(const Layout& layout, const std::vector<Key>& keys) {
  std::u32string out;
  out.reserve(keys.size());
  for (const Key key : keys) {
    const auto c = layout.lookup(key);
    if (!c) return std::nullopt;
    out.push_back(*c);
  }
  return out;
}

}  // namespace kolvi::layout_fix::keys
