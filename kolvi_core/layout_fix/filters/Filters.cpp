#include "layout_fix/filters/Filters.h"

#include <algorithm>
#include <array>

#include "layout_fix/score/Score.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::filters {

namespace {

bool edge(char32_t c) { return !text::is_word_char(c) || text::is_apostrophe(c); }

}  // namespace

std::pair<std::size_t, std::size_t> bare_range(std::u32string_view chars) {
  std::size_t start = 0;
  while (start < chars.size() && edge(chars[start])) ++start;
  if (start == chars.size()) return {start, start};
  std::size_t end = chars.size();
  while (end > start && edge(chars[end - 1])) --end;
  return {start, end};
}

std::u32string check_text(std::u32string_view chars) {
  if (chars.empty()) return {};
  const bool capitalised = text::is_upper_letter(chars.front()) &&
                           std::none_of(chars.begin() + 1, chars.end(), text::is_upper_letter);
  if (capitalised) return std::u32string(chars);
  std::u32string out;
  out.reserve(chars.size());
  for (const char32_t c : chars) out.push_back(text::lower_first(c));
  return out;
}

bool looks_like_address(std::string_view text) {
  if (text.size() >= 4 && (text.starts_with("http") || text.starts_with("www."))) return true;
  if (text.find("://") != std::string_view::npos) return true;
  const auto dot = text.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  static constexpr std::array<std::string_view, 11> kDomains = {"ru",  "ua",  "io",  "com", "org", "net",
                                                                "dev", "app", "edu", "gov", "info"};
  const auto tail = text.substr(dot + 1);
  return std::find(kDomains.begin(), kDomains.end(), tail) != kDomains.end();
}

std::vector<std::string_view> reasons(std::u32string_view chars) {
  if (chars.empty()) return {"short"};
  std::vector<std::string_view> out;
  if (std::any_of(chars.begin(), chars.end(), text::is_digit)) out.push_back("digits");
  if (looks_like_address(text::utf8(text::lower(chars)))) out.push_back("url");
  bool code = std::find(chars.begin(), chars.end(), U'_') != chars.end();
  for (std::size_t i = 0; !code && i + 1 < chars.size(); ++i) {
    code = text::is_lower_letter(chars[i]) && text::is_upper_letter(chars[i + 1]);
  }
  if (code) out.push_back("code");
  const auto is_letter = [](char32_t c) { return text::is_ascii_letter(c) || text::is_alphabetic(c); };
  const bool any_letter = std::any_of(chars.begin(), chars.end(), is_letter);
  const bool all_upper = std::all_of(chars.begin(), chars.end(),
                                     [&](char32_t c) { return !is_letter(c) || text::is_upper_letter(c); });
  if (chars.size() >= 2 && chars.size() <= 4 && any_letter && all_upper) out.push_back("caps");
  return out;
}

std::optional<std::string_view> skip_reason_in(std::u32string_view chars, Language language, bool capitals_allowed) {
  for (const auto reason : reasons(chars)) {
    if (reason == "digits" && impossible_cyrillic_letters(chars, language)) continue;
    if (reason == "code" && language != Language::En) continue;
    if (reason == "caps" && capitals_allowed) continue;
    return reason;
  }
  return std::nullopt;
}

bool impossible_cyrillic_letters(std::u32string_view chars, Language language) {
  if (language != Language::Ru && language != Language::Uk) return false;
  std::u32string letters;
  for (const char32_t c : chars) {
    if (text::is_ascii_letter(c) || text::is_alphabetic(c)) letters.push_back(c);
  }
  if (letters.empty()) return false;
  if (!score::score(language, letters).unseen) return false;
  const auto other = score::score(language == Language::Ru ? Language::Uk : Language::Ru, letters);
  return other.unseen || other.outside;
}

}  // namespace kolvi::layout_fix::filters
