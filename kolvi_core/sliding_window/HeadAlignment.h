#pragma once
// Repairs the head of a decode of a shortened window: after a cut, a decode
// may lack up to two confirmed words at its start or repeat up to two frozen
// words there, which would misplace every word the confirmation compares.
#include <cstddef>
#include <span>
#include <string>

#include "sliding_window/Words.h"

namespace kolvi::sliding_window::head {

// Put the first `prepend` confirmed words in front, drop the first `drop`
// words of the decode.
struct Repair {
  std::size_t prepend = 0;
  std::size_t drop = 0;
};

// The repair of one decode, judged against every decode of the window; no
// repair when the candidates disagree on the words they would produce.
Repair repair(const WordList& decode, const WordList& confirmed, const WordList& frozen,
              std::span<const WordList> decodes);

// The repaired decode, spelled with the confirmed words as given and single spaces.
std::string aligned(const WordList& decode, const WordList& confirmed, Repair repair);

}  // namespace kolvi::sliding_window::head
