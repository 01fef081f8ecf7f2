#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// What one recognised piece adds after the text already in place.
struct DictationSeam {
  std::string toAppend;       // with its leading space where one is needed
  std::string lastCharacter;  // the last grapheme of toAppend, for the next piece
  // Code points to remove from the end of the text in place before appending
  // (the period a lower-case continuation takes back).
  std::int64_t dropsPreviousCharacters = 0;

  friend bool operator==(const DictationSeam&, const DictationSeam&) = default;
};

// The core's rules for turning recognised pieces into one text. Stateless;
// any thread. A refused request never ends the program: each operation
// says what it gives instead.
class DictationTranscript {
 public:
  DictationTranscript() = delete;

  // Absent when the piece adds nothing, and when the core refuses (nothing
  // is appended then).
  static std::optional<DictationSeam> seam(const std::optional<std::string>& previousLastCharacter,
                                           std::string_view piece);

  // `text` with the seam applied: the marked code points taken off its end,
  // then `toAppend` added.
  static std::string applied(std::string text, const DictationSeam& seam);

  // The pieces in spoken order as one text; absent when the core refuses, so
  // the caller keeps the text it had.
  static std::optional<std::string> join(const std::vector<std::string>& pieces);

  // `fresh` without the words at its start that repeat the end of
  // `previous`; a refusal keeps `fresh` as it is.
  static std::string dedupeOverlap(std::string_view previous, std::string_view fresh);
};

}  // namespace zandurex
