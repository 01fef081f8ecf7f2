#pragma once
// A finite-state word set in our own encoding (written by
// tools/layout-fix-data): u64 version 1–3, u64 set type, node data, then the
// trailer u64 word count and u64 root address, followed for version 3 by the
// u32 CRC-32 of everything before it. A node is a flags byte (bit 0: final),
// a varint transition count and per transition a label byte and the varint
// address of its target.
// Every read is checked against the node data: damaged bytes give no word.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::layout_fix::lexicon {

struct Near {
  std::string word;
  std::uint8_t distance = 0;
};

class WordSet {
 public:
  // Nothing when the version is unknown, a version 3 checksum does not match
  // or the root lies outside the node data; nodes are read lazily.
  static std::optional<WordSet> from_bytes(std::string bytes);

  bool contains(std::string_view word) const;
  // Words within `bound` restricted Damerau-Levenshtein edits (in characters)
  // of `word`, in the set's byte order.
  std::vector<Near> search(std::u32string_view word, unsigned bound) const;

 private:
  struct Node;
  std::optional<Node> node(std::uint64_t address) const;

  std::string bytes_;
  std::uint64_t root_ = 0;
  std::size_t data_end_ = 0;
};

}  // namespace kolvi::layout_fix::lexicon
