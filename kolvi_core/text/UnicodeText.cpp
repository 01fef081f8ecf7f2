#include "text/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>

#include "json/Json.h"

namespace kolvi::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

int32_t icu_length(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw RequestRefused{};
  return static_cast<int32_t>(text.size());
}

icu::StringPiece icu_piece(std::string_view text) { return icu::StringPiece(text.data(), icu_length(text)); }

void check(UErrorCode status) {
  if (U_FAILURE(status)) throw RequestRefused{};
}

std::unique_ptr<icu::BreakIterator> make_iterator(Segment kind) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale& root = icu::Locale::getRoot();
  std::unique_ptr<icu::BreakIterator> made;
  switch (kind) {
    case Segment::Grapheme: made.reset(icu::BreakIterator::createCharacterInstance(root, status)); break;
    case Segment::Word: made.reset(icu::BreakIterator::createWordInstance(root, status)); break;
    case Segment::Sentence: made.reset(icu::BreakIterator::createSentenceInstance(root, status)); break;
  }
  if (U_FAILURE(status)) made.reset();
  return made;
}

// One iterator per kind and thread: building one costs far more than a rule
// call, and an iterator cannot be shared between threads.
icu::BreakIterator& break_iterator(Segment kind) {
  thread_local std::unique_ptr<icu::BreakIterator> iterators[3];
  auto& iterator = iterators[static_cast<int>(kind)];
  if (!iterator) iterator = make_iterator(kind);
  if (!iterator) throw RequestRefused{};
  return *iterator;
}

// Points the thread's iterator of the kind at `text` for the lifetime of this
// object.
class BreakWalk {
 public:
  BreakWalk(std::string_view text, Segment kind) : breaks_(break_iterator(kind)) {
    UErrorCode status = U_ZERO_ERROR;
    utext_openUTF8(&utext_, text.data(), icu_length(text), &status);
    breaks_.setText(&utext_, status);
    if (U_FAILURE(status)) {
      utext_close(&utext_);
      throw RequestRefused{};
    }
  }
  ~BreakWalk() { utext_close(&utext_); }
  BreakWalk(const BreakWalk&) = delete;
  BreakWalk& operator=(const BreakWalk&) = delete;

  icu::BreakIterator* operator->() { return &breaks_; }

 private:
  icu::BreakIterator& breaks_;
  UText utext_ = UTEXT_INITIALIZER;
};

}  // namespace

char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!is_continuation(byte)) {
      ++i;
      return kReplacement;
    }
    c = (c << 6) | (byte & 0x3F);
  }
  i += length;
  return c;
}

char32_t previous_code_point(std::string_view text, std::size_t& i) {
  std::size_t start = i - 1;
  while (start > 0 && i - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) --start;
  std::size_t at = start;
  const char32_t c = next_code_point(text, at);
  if (at != i) {  // a stray continuation byte stands alone
    i -= 1;
    return kReplacement;
  }
  i = start;
  return c;
}

char32_t first_code_point(std::string_view text) {
  std::size_t i = 0;
  return text.empty() ? 0 : next_code_point(text, i);
}

char32_t last_code_point(std::string_view text) {
  std::size_t i = text.size();
  return text.empty() ? 0 : previous_code_point(text, i);
}

void append_utf8(std::string& out, char32_t c) {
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
}

std::u32string to_code_points(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) points.push_back(next_code_point(text, i));
  return points;
}

std::string to_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char32_t c : text) append_utf8(out, c);
  return out;
}

bool is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool is_numeric(char32_t c) {
  const auto category = u_charType(static_cast<UChar32>(c));
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }

bool is_lowercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }

bool is_uppercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }

bool is_punctuation(char32_t c) { return (U_MASK(u_charType(static_cast<UChar32>(c))) & U_GC_P_MASK) != 0; }

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!is_white_space(next_code_point(text, next))) break;
    begin = next;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t previous = end;
    if (!is_white_space(previous_code_point(text, previous))) break;
    end = previous;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t here = i;
    const bool space = is_white_space(next_code_point(text, i));
    if (space && inWord) words.push_back(text.substr(start, here - start));
    if (!space && !inWord) start = here;
    inWord = !space;
  }
  if (inWord) words.push_back(text.substr(start));
  return words;
}

// U+0130 is the only code point whose unconditional full lower-case mapping
// differs from its simple one.
void append_lowercase(std::string& out, char32_t c) {
  if (c == 0x130) {
    out += "i\xCC\x87";
    return;
  }
  append_utf8(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
}

std::string lowercase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) append_lowercase(out, next_code_point(text, i));
  return out;
}

std::string uppercase(std::string_view text) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out, icu_length(text));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToUpper("", 0, icu_piece(text), sink, nullptr, status);
  check(status);
  return out;
}

std::string fold_case(std::string_view text) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out, icu_length(text));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, icu_piece(text), sink, nullptr, status);
  check(status);
  return out;
}

std::string nfc(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  check(status);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, icu_length(text));
  normalizer->normalizeUTF8(0, icu_piece(text), sink, nullptr, status);
  check(status);
  return out;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) units += next_code_point(text, i) >= 0x10000 ? 2 : 1;
  return units;
}

std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += is_continuation(static_cast<unsigned char>(byte)) ? 0 : 1;
  return count;
}

std::vector<std::size_t> boundaries(std::string_view text, Segment kind) {
  if (text.empty()) return {0};
  BreakWalk walk(text, kind);
  std::vector<std::size_t> offsets;
  for (int32_t at = walk->first(); at != icu::BreakIterator::DONE; at = walk->next()) {
    offsets.push_back(static_cast<std::size_t>(at));
  }
  if (offsets.back() != text.size()) throw RequestRefused{};
  return offsets;
}

std::vector<std::string_view> graphemes(std::string_view text) {
  const auto cuts = boundaries(text, Segment::Grapheme);
  std::vector<std::string_view> clusters;
  clusters.reserve(cuts.size() - 1);
  for (std::size_t i = 1; i < cuts.size(); ++i) clusters.push_back(text.substr(cuts[i - 1], cuts[i] - cuts[i - 1]));
  return clusters;
}

std::string_view first_grapheme(std::string_view text) {
  if (text.empty()) return text;
  BreakWalk walk(text, Segment::Grapheme);
  const int32_t end = walk->following(0);
  return text.substr(0, end == icu::BreakIterator::DONE ? text.size() : static_cast<std::size_t>(end));
}

std::string_view last_grapheme(std::string_view text) {
  if (text.empty()) return text;
  BreakWalk walk(text, Segment::Grapheme);
  walk->last();
  const int32_t start = walk->previous();
  return text.substr(start == icu::BreakIterator::DONE ? 0 : static_cast<std::size_t>(start));
}

}  // namespace kolvi::text
