#pragma once
// Text positions as the recognition results count them: user-perceived
// characters (extended grapheme clusters) of UTF-8 text. Only the
// transcription report converts them to UTF-16 units.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// The character boundaries of one text, found once. Immutable; any thread.
class GraphemeText {
 public:
  explicit GraphemeText(std::string_view utf8);

  const std::string& text() const { return text_; }
  std::size_t characterCount() const { return boundaries_.size() - 1; }

  // Byte offset where the character at this index starts; the text's size
  // for an index at or past the end.
  std::size_t byteOffset(std::size_t character) const;

  // The character index of a byte offset that starts a character, or none.
  std::optional<std::size_t> characterAt(std::size_t byteOffset) const;

  // UTF-16 units before the character at this index (the sum over the
  // scalars of the characters before it); the whole text's length for an
  // index at or past the end.
  std::size_t utf16Offset(std::size_t character) const;

  // The index of the character that holds this UTF-16 offset; the character
  // count for an offset at or past the end.
  std::size_t characterAtUtf16(std::size_t utf16Offset) const;

  // The first exact occurrence of the needle whose both ends fall on
  // character boundaries, searched from a character index on; answers its
  // (start, end) character indices. Case and diacritics count.
  std::optional<std::pair<std::size_t, std::size_t>> find(std::string_view needle, std::size_t from) const;

 private:
  std::string text_;
  std::vector<std::size_t> boundaries_;    // byte offsets, first 0, last the size
  std::vector<std::size_t> utf16Offsets_;  // the same boundaries in UTF-16 units
};

// Number of user-perceived characters of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// The pieces between runs of Unicode White_Space, line breaks included;
// empty pieces are dropped.
std::vector<std::string> whiteSpaceSeparatedPieces(std::string_view utf8);

// Without horizontal white space (space separators and tab) at either end;
// line breaks are kept.
std::string trimmedOfHorizontalSpace(std::string_view utf8);

}  // namespace zandurex
