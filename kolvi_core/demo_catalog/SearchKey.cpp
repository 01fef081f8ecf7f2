#include "demo_catalog/SearchKey.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <limits>
#include <stdexcept>

#include "json/Json.h"

namespace kolvi::demo_catalog {

namespace {

bool is_mark(UChar32 c) {
  const auto category = U_GET_GC_MASK(c);
  return (category & U_GC_M_MASK) != 0;
}

const icu::Normalizer2& compatibility_decomposition() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
  // Missing normalisation data fails the call (a null answer), never the host.
  if (U_FAILURE(status) || nfkd == nullptr) throw std::runtime_error("no NFKD data");
  return *nfkd;
}

}  // namespace

std::string key(std::string_view text) {
  // ICU strings are indexed by 32-bit integers.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 4)) throw RequestRefused{};
  const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString decomposed = compatibility_decomposition().normalize(input, status);
  if (U_FAILURE(status)) throw std::runtime_error("decomposition failed");

  icu::UnicodeString unmarked;
  for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
    const UChar32 c = decomposed.char32At(i);
    if (!is_mark(c)) unmarked.append(c);
  }
  std::string folded;
  unmarked.foldCase(U_FOLD_CASE_DEFAULT).toUTF8String(folded);
  return folded;
}

std::vector<std::string> words(std::string_view key) {
  std::vector<std::string> pieces;
  std::string current;
  const auto length = static_cast<int32_t>(key.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(key.data(), i, length, c);
    if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) {
      if (!current.empty()) pieces.push_back(std::move(current));
      current.clear();
    } else {
      current.append(key.data() + start, static_cast<std::size_t>(i - start));
    }
  }
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace kolvi::demo_catalog
