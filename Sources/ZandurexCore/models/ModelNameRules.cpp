#include "models/ModelNameRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace zandurex {

namespace {

bool isLetterOrNumber(UChar32 c) {
  switch (u_charType(c)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return true;
    default:
      return false;
  }
}

bool isMark(UChar32 c) {
  const auto type = u_charType(c);
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

}  // namespace

bool ModelNameRules::isIdentifier(std::string_view text) {
  if (text.empty() || text == "." || text == ".." || text.size() > INT32_MAX) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  bool extendsLetter = false;  // a mark may only extend a letter or number
  while (offset < length) {
    UChar32 c = 0;
    U8_NEXT(bytes, offset, length, c);
    if (c < 0) return false;
    if (isLetterOrNumber(c)) {
      extendsLetter = true;
    } else if (isMark(c) && extendsLetter) {
      // part of the same character
    } else if (c == '-' || c == '_' || c == '.') {
      extendsLetter = false;
    } else {
      return false;
    }
  }
  return true;
}

bool ModelNameRules::isRepository(std::string_view text) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view owner = text.substr(0, slash);
  const std::string_view name = text.substr(slash + 1);
  return name.find('/') == std::string_view::npos && isIdentifier(owner) && isIdentifier(name);
}

bool ModelNameRules::isLowercaseHex(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool ModelNameRules::isNormalizedPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  for (;;) {
    const auto slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::string_view ModelNameRules::scheme(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view scheme = url.substr(0, colon);
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isLetter(scheme.front())) return {};
  for (const char c : scheme) {
    if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return {};
  }
  return scheme;
}

bool ModelNameRules::isAbsoluteURL(std::string_view text) {
  const std::string_view found = scheme(text);
  if (found.empty()) return false;
  const std::string_view rest = text.substr(found.size() + 3);
  const auto hostEnd = rest.find_first_of("/?#");
  if (rest.substr(0, hostEnd).empty()) return false;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace zandurex
