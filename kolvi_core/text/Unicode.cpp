#include "text/Unicode.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "json/Json.h"

namespace kolvi::text {

namespace {

icu::StringPiece piece(std::string_view utf8) {
  return icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()));
}

void check(UErrorCode status) {
  if (U_FAILURE(status)) throw RequestRefused{};
}

// ICU measures strings in int32_t; longer texts are refused, not truncated.
void check_length(std::string_view utf8) {
  if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) throw RequestRefused{};
}

bool has_category(char32_t c, uint32_t mask) { return (U_MASK(u_charType(static_cast<UChar32>(c))) & mask) != 0; }

}  // namespace

char32_t next_code_point(std::string_view utf8, std::size_t& at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int64_t>(utf8.size());
  auto i = static_cast<int64_t>(at);
  UChar32 c = 0;
  U8_NEXT_OR_FFFD(bytes, i, length, c);
  at = static_cast<std::size_t>(i);
  return static_cast<char32_t>(c);
}

void append_code_point(std::string& utf8, char32_t c) {
  uint8_t buffer[U8_MAX_LENGTH];
  int32_t length = 0;
  UBool error = false;
  U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
  if (error) throw RequestRefused{};
  utf8.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::size_t code_point_count(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size(); ++count) next_code_point(utf8, at);
  return count;
}

bool is_white_space(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE); }
bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }
bool is_number(char32_t c) { return has_category(c, U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK); }
bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_number(c); }
bool is_punctuation(char32_t c) { return has_category(c, U_GC_P_MASK); }
bool is_uppercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }
bool is_lowercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }

bool is_word_character(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return (c > 0xA9 && is_alphabetic(c)) || (c > 0xB1 && is_number(c));
}

std::string_view trim_white_space(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    std::size_t next = begin;
    if (!is_white_space(next_code_point(utf8, next))) break;
    begin = next;
  }
  std::size_t end = utf8.size();
  while (end > begin) {
    auto start = end - 1;
    while (start > begin && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
    std::size_t at = start;
    if (!is_white_space(next_code_point(utf8, at))) break;
    end = start;
  }
  return utf8.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view utf8) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  bool inWord = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto here = at;
    const bool space = is_white_space(next_code_point(utf8, at));
    if (space && inWord) words.push_back(utf8.substr(start, here - start));
    if (!space && !inWord) start = here;
    inWord = !space;
  }
  if (inWord) words.push_back(utf8.substr(start));
  return words;
}

std::string lowercase(std::string_view utf8) {
  check_length(utf8);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, piece(utf8), sink, nullptr, status);
  check(status);
  return out;
}

std::string fold_case(std::string_view utf8) {
  check_length(utf8);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, piece(utf8), sink, nullptr, status);
  check(status);
  return out;
}

std::string nfc(std::string_view utf8) {
  check_length(utf8);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  check(status);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
  normalizer->normalizeUTF8(0, piece(utf8), sink, nullptr, status);
  check(status);
  return out;
}

}  // namespace kolvi::text
