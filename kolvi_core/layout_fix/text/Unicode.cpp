#include "layout_fix/text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <vector>

namespace kolvi::layout_fix::text {

std::u32string utf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > n) {  // requests are validated; stay safe anyway
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t value = length == 1 ? c : c & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (s[i + k] & 0x3F);
    out.push_back(value);
    i += length;
  }
  return out;
}

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string utf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (const char32_t c : chars) out += utf8(c);
  return out;
}

std::size_t utf16_length(std::u32string_view chars) {
  std::size_t units = 0;
  for (const char32_t c : chars) units += c > 0xFFFF ? 2 : 1;
  return units;
}

std::size_t utf16_length(std::string_view utf8) { return utf16_length(utf32(utf8)); }

bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool is_numeric(char32_t c) {
  const auto category = u_charType(static_cast<UChar32>(c));
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

bool is_whitespace(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE); }
bool is_lowercase_property(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }
bool is_uppercase_property(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool is_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0xAA && is_alphabetic(c)); }
bool is_lower_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= 0xAA && is_lowercase_property(c)); }
bool is_upper_letter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && is_uppercase_property(c)); }
bool is_digit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0xB2 && is_numeric(c)); }

bool is_word_char(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c) || (c >= U'0' && c <= U'9') || c == U'_';
  return is_alphabetic(c) || is_numeric(c);
}

bool is_apostrophe(char32_t c) {
  return c == 0x27 || c == 0x60 || c == 0x2BC || c == 0x2018 || c == 0x2019;
}

bool is_cyrillic_letter(char32_t c) { return c >= 0x400 && c <= 0x4FF && is_alphabetic(c); }

namespace {

using Mapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, UErrorCode*);

std::vector<UChar> utf16(std::u32string_view chars) {
  std::vector<UChar> out;
  out.reserve(chars.size());
  for (const char32_t c : chars) {
    if (c > 0xFFFF) {
      out.push_back(U16_LEAD(c));
      out.push_back(U16_TRAIL(c));
    } else {
      out.push_back(static_cast<UChar>(c));
    }
  }
  return out;
}

std::u32string from_utf16(const std::vector<UChar>& units) {
  std::u32string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    UChar32 c;
    U16_NEXT(units.data(), i, units.size(), c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

template <class Map>
std::u32string map_case(std::u32string_view chars, Map&& map) {
  if (chars.empty()) return {};
  const auto source = utf16(chars);
  std::vector<UChar> target(source.size() * 3 + 4);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = map(target.data(), static_cast<int32_t>(target.size()), source.data(),
                       static_cast<int32_t>(source.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    target.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = map(target.data(), length, source.data(), static_cast<int32_t>(source.size()), &status);
  }
  if (U_FAILURE(status)) return std::u32string(chars);
  target.resize(static_cast<std::size_t>(length));
  return from_utf16(target);
}

}  // namespace

std::u32string lower(std::u32string_view chars) {
  return map_case(chars, [](UChar* d, int32_t dn, const UChar* s, int32_t sn, UErrorCode* e) {
    return u_strToLower(d, dn, s, sn, "", e);
  });
}

std::u32string upper(std::u32string_view chars) {
  return map_case(chars, [](UChar* d, int32_t dn, const UChar* s, int32_t sn, UErrorCode* e) {
    return u_strToUpper(d, dn, s, sn, "", e);
  });
}

std::u32string fold(std::u32string_view chars) {
  return map_case(chars, [](UChar* d, int32_t dn, const UChar* s, int32_t sn, UErrorCode* e) {
    return u_strFoldCase(d, dn, s, sn, U_FOLD_CASE_DEFAULT, e);
  });
}

std::string lower(std::string_view utf8_text) { return utf8(lower(utf32(utf8_text))); }

char32_t lower_first(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
  const auto lowered = lower(std::u32string_view(&c, 1));
  return lowered.empty() ? c : lowered.front();
}

std::u32string_view trim(std::u32string_view chars) {
  std::size_t start = 0, end = chars.size();
  while (start < end && is_whitespace(chars[start])) ++start;
  while (end > start && is_whitespace(chars[end - 1])) --end;
  return chars.substr(start, end - start);
}

std::string trim(std::string_view utf8_text) { return utf8(trim(utf32(utf8_text))); }

}  // namespace kolvi::layout_fix::text
