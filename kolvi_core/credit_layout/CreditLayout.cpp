#include "credit_layout/CreditLayout.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <array>

#include "json/Fields.h"

namespace kolvi::credit_layout {

namespace {

// Searched for in the lower-cased last line: English, Russian, Ukrainian.
constexpr std::array<std::string_view, 3> kFootnoteWords = {"affiliated", "аффилирован", "афілійований"};
constexpr std::size_t kMinLabelLength = 2;
constexpr std::size_t kMaxLabelLength = 48;

// Requests are valid UTF-8 (the reader checks), so decoding cannot fail;
// U8_NEXT would give a negative code point otherwise, which no rule matches.
UChar32 next_code_point(std::string_view text, std::size_t& offset) {
  UChar32 c;
  auto i = static_cast<int32_t>(offset);
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  offset = static_cast<std::size_t>(i);
  return c;
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!u_isUWhiteSpace(next_code_point(text, next))) break;
    begin = next;
  }
  std::size_t end = text.size();
  while (end > begin) {
    auto i = static_cast<int32_t>(end);
    UChar32 c;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(begin), i, c);
    if (!u_isUWhiteSpace(c)) break;
    end = static_cast<std::size_t>(i);
  }
  return text.substr(begin, end - begin);
}

std::string_view drop_final_dot(std::string_view text) {
  return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}

std::string lower(std::string_view text) {
  std::string lowered;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(lowered);
  return lowered;
}

std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) next_code_point(text, offset);
  return count;
}

// A letter that may open a sentence: A to Z, or an uppercase character from
// U+00C0 on (no other Latin-1 punctuation or symbol).
bool opens_sentence(UChar32 c) { return (c >= 'A' && c <= 'Z') || c == '[' || (c >= 0xC0 && u_isUUppercase(c)); }

// Splits at ". " followed by a sentence opener; the dot and the space belong
// to neither sentence.
std::vector<std::string_view> sentences(std::string_view body) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 2 < body.size(); ++i) {
    if (body[i] != '.' || body[i + 1] != ' ') continue;
    std::size_t after = i + 2;
    if (!opens_sentence(next_code_point(body, after))) continue;
    parts.push_back(body.substr(start, i - start));
    start = i + 2;
  }
  parts.push_back(body.substr(start));
  return parts;
}

Line classify(std::string_view line) {
  const auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    const auto label = line.substr(0, colon);
    const auto length = code_point_count(label);
    const bool bracketFree = label.find_first_of("[]") == std::string_view::npos;
    if (length >= kMinLabelLength && length <= kMaxLabelLength && bracketFree && colon + 2 < line.size() &&
        line[colon + 1] == ' ') {
      return {true, std::string(label), std::string(line.substr(colon + 2))};
    }
  }
  return {false, std::string(line), {}};
}

Json line_json(const Line& line) {
  if (line.labeled) return Json{{"kind", "labeled"}, {"label", line.text}, {"value", line.value}};
  return Json{{"kind", "plain"}, {"text", line.text}};
}

}  // namespace

LaidOut lay_out(std::string_view markdown) {
  const std::string_view text = trim(markdown);
  LaidOut result;
  std::string_view body = text;
  if (text.starts_with("**")) {
    const auto closing = text.find("**", 2);
    if (closing != std::string_view::npos) {
      result.title = drop_final_dot(text.substr(2, closing - 2));
      body = trim(text.substr(closing + 2));
    }
  }

  std::vector<std::string_view> kept;
  for (const auto sentence : sentences(body)) {
    const auto line = drop_final_dot(trim(sentence));
    if (!trim(sentence).empty()) kept.push_back(line);
  }

  if (!kept.empty()) {
    const std::string lastLowered = lower(kept.back());
    for (const auto word : kFootnoteWords) {
      if (lastLowered.find(word) != std::string::npos) {
        result.footnote = std::string(kept.back()) + ".";
        kept.pop_back();
        break;
      }
    }
  }
  for (const auto line : kept) result.lines.push_back(classify(line));
  return result;
}

Json layout(const Json& request) {
  const std::string markdown = json::require_string(json::require_object(request), "markdown");
  const LaidOut laidOut = lay_out(markdown);
  Json lines = Json::array();
  for (const auto& line : laidOut.lines) lines.push_back(line_json(line));
  return Json{{"footnote", laidOut.footnote ? Json(*laidOut.footnote) : Json(nullptr)},
              {"lines", std::move(lines)},
              {"title", laidOut.title}};
}

}  // namespace kolvi::credit_layout
