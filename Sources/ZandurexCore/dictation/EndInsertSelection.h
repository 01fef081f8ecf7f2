#pragma once

#include <cstdint>
#include <optional>

namespace zandurex {

// A selection in a text field, in UTF-16 units.
struct TextSelection {
  std::int64_t start = 0;
  std::int64_t length = 0;
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// Where the user's selection goes after text was written at the end of the
// field: a caret at the old end follows the text, anything else stays. None
// when the core refuses (the caller then puts back what it saved). Any
// thread; the accessibility queue calls it.
std::optional<TextSelection> selectionAfterEndInsert(TextSelection before, std::int64_t oldLength,
                                                     std::int64_t insertedLength);

}  // namespace zandurex
