#include "recognition/GraphemeText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace zandurex {
namespace {

// Code point at a byte offset, advancing the offset; malformed bytes read as
// U+FFFD, one byte at a time.
UChar32 nextScalar(std::string_view text, std::size_t& offset) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  int32_t index = static_cast<int32_t>(offset);
  UChar32 scalar = 0;
  U8_NEXT(bytes, index, static_cast<int32_t>(text.size()), scalar);
  offset = static_cast<std::size_t>(index);
  return scalar < 0 ? 0xFFFD : scalar;
}

std::vector<std::size_t> characterBoundaries(std::string_view text) {
  std::vector<std::size_t> boundaries{0};
  if (text.empty()) return boundaries;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, decltype(&utext_close)> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
  std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_SUCCESS(status)) breaks->setText(utext.get(), status);
  if (U_FAILURE(status)) {
    // Without ICU's tables every scalar counts as one character.
    for (std::size_t offset = 0; offset < text.size();) {
      nextScalar(text, offset);
      boundaries.push_back(offset);
    }
    return boundaries;
  }
  breaks->first();
  for (int32_t next = breaks->next(); next != icu::BreakIterator::DONE; next = breaks->next()) {
    boundaries.push_back(static_cast<std::size_t>(next));
  }
  return boundaries;
}

bool isHorizontalSpace(UChar32 scalar) { return scalar == '\t' || u_charType(scalar) == U_SPACE_SEPARATOR; }

}  // namespace

GraphemeText::GraphemeText(std::string_view utf8) : text_(utf8), boundaries_(characterBoundaries(text_)) {
  utf16Offsets_.reserve(boundaries_.size());
  std::size_t units = 0;
  std::size_t offset = 0;
  for (const std::size_t boundary : boundaries_) {
    while (offset < boundary) units += U16_LENGTH(nextScalar(text_, offset));
    utf16Offsets_.push_back(units);
  }
}

std::size_t GraphemeText::byteOffset(std::size_t character) const {
  return character < boundaries_.size() ? boundaries_[character] : text_.size();
}

std::optional<std::size_t> GraphemeText::characterAt(std::size_t byteOffset) const {
  const auto found = std::lower_bound(boundaries_.begin(), boundaries_.end(), byteOffset);
  if (found == boundaries_.end() || *found != byteOffset) return std::nullopt;
  return static_cast<std::size_t>(found - boundaries_.begin());
}

std::size_t GraphemeText::utf16Offset(std::size_t character) const {
  return utf16Offsets_[std::min(character, utf16Offsets_.size() - 1)];
}

std::size_t GraphemeText::characterAtUtf16(std::size_t utf16Offset) const {
  const auto after = std::upper_bound(utf16Offsets_.begin(), utf16Offsets_.end(), utf16Offset);
  return std::min(static_cast<std::size_t>(after - utf16Offsets_.begin()) - 1, characterCount());
}

std::optional<std::pair<std::size_t, std::size_t>> GraphemeText::find(std::string_view needle,
                                                                      std::size_t from) const {
  if (needle.empty()) return std::nullopt;
  for (std::size_t at = text_.find(needle, byteOffset(from)); at != std::string::npos;
       at = text_.find(needle, at + 1)) {
    const auto start = characterAt(at);
    const auto end = characterAt(at + needle.size());
    if (start && end) return std::pair{*start, *end};
  }
  return std::nullopt;
}

std::size_t characterCount(std::string_view utf8) { return characterBoundaries(utf8).size() - 1; }

std::vector<std::string> whiteSpaceSeparatedPieces(std::string_view utf8) {
  std::vector<std::string> pieces;
  std::string piece;
  for (std::size_t offset = 0; offset < utf8.size();) {
    const std::size_t start = offset;
    if (u_isUWhiteSpace(nextScalar(utf8, offset))) {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      piece.clear();
    } else {
      piece.append(utf8.substr(start, offset - start));
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::string trimmedOfHorizontalSpace(std::string_view utf8) {
  std::size_t first = utf8.size();
  std::size_t last = 0;
  for (std::size_t offset = 0; offset < utf8.size();) {
    const std::size_t start = offset;
    if (!isHorizontalSpace(nextScalar(utf8, offset))) {
      first = std::min(first, start);
      last = offset;
    }
  }
  return first < last ? std::string(utf8.substr(first, last - first)) : std::string();
}

}  // namespace zandurex
