#include "layout_fix/sentence/SentenceText.h"

#include <algorithm>
#include <cmath>

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::sentence {

std::vector<Char> chars_of(std::string_view text) {
  std::vector<Char> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::size_t end = std::min(text.size(), i + length);
    const auto decoded = text::utf32(text.substr(i, end - i));
    out.push_back({decoded.empty() ? U'\uFFFD' : decoded.front(), i, end});
    i = end;
  }
  return out;
}

std::u32string chars_in(std::string_view text, Range range) {
  return text::utf32(text.substr(range.start, range.end - range.start));
}

namespace {

bool is_line_break(char32_t c) { return c == U'\n' || c == U'\v' || c == U'\r' || c == U'\u2028' || c == U'\u2029'; }

}  // namespace

std::size_t sentence_start(std::string_view text, const InnerPeriods& inner, bool ignore_periods) {
  const auto chars = chars_of(text);
  std::size_t r = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const auto& c = chars[i];
    bool boundary = is_line_break(c.value);
    const bool terminator = c.value == U'!' || c.value == U'?' || c.value == U'\u2026' ||
                            (c.value == U'.' && !ignore_periods && !inner.contains(c.start));
    if (terminator) boundary = i + 1 < chars.size() && text::is_whitespace(chars[i + 1].value);
    if (!boundary) continue;
    const bool more = std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(i) + 1, chars.end(),
                                  [](const Char& x) { return !text::is_whitespace(x.value); });
    if (more) r = c.end;
  }
  return r;
}

Window words(std::string_view text, std::size_t from) {
  Window out;
  std::optional<std::size_t> open;
  for (const auto& c : chars_of(text)) {
    if (c.start < from) continue;
    if (text::is_whitespace(c.value)) {
      if (open) out.push_back({*open, c.start});
      open.reset();
    } else if (!open) {
      open = c.start;
    }
  }
  if (open) out.push_back({*open, text.size()});
  return out;
}

std::optional<Window> window(std::string_view text, bool at_start, const std::optional<Json>& look_back,
                             const InnerPeriods& inner) {
  const std::size_t s = sentence_start(text, inner, false);
  Window all = words(text, s);
  if (look_back && look_back->is_number() && std::isfinite(look_back->get<double>())) {
    const double n = std::clamp(std::round(look_back->get<double>()), 1.0, 5.0);
    const auto keep = static_cast<std::size_t>(n) + 1;
    if (all.size() > keep) all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(keep));
    if (all.empty()) return all;
    if (at_start || all.front().start > 0) return all;
    return std::nullopt;
  }
  if (!at_start && s == 0) return std::nullopt;
  return all;
}

std::size_t utf16_offset(std::string_view text, std::size_t byte) {
  return text::utf16_length(text.substr(0, std::min(byte, text.size())));
}

}  // namespace kolvi::layout_fix::sentence
