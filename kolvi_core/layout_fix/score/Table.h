#pragma once
// A letter-trigram table in the "KTRI1" format: N letters, then (N+2)^3 cost
// bytes; symbol N is the word boundary, N+1 any apostrophe. A cost is in
// eighths of a bit; 0xFF means the trigram never occurred.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::score {

class Table {
 public:
  // Nothing when the blob is malformed (magic, letters or length).
  static std::optional<Table> parse(std::string_view blob);

  std::optional<std::size_t> index(char32_t c, bool fold_yo) const;
  // One cost byte per character of the word, or nothing when some character
  // has no symbol.
  std::optional<std::vector<std::uint8_t>> costs(std::u32string_view word, bool fold_yo) const;
  const std::u32string& letters() const { return letters_; }
  // The cost byte of the trigram of symbols (a, b, c), each below N+2.
  std::uint8_t cell(std::size_t a, std::size_t b, std::size_t c) const;

 private:
  std::u32string letters_;
  std::string_view scores_;
};

// The language's built-in table, built on first use. A damaged built-in
// table refuses the request (RequestRefused), whichever request meets it.
const Table& table(Language language);

}  // namespace kolvi::layout_fix::score
