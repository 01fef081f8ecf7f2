#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

// What the layout corrector knows about the focused text field. Every
// position, length and limit counts UTF-16 units.

// A location and a length in UTF-16 units.
struct Utf16Range {
  std::int64_t location = 0;
  std::int64_t length = 0;

  std::int64_t end() const { return location + length; }
  friend bool operator==(const Utf16Range&, const Utf16Range&) = default;
};

struct FocusedField {
  std::int64_t identity = 0;  // only compared for equality
  std::optional<std::string> role;
  bool isSearchOrAddressBar = false;
  bool isSecure = false;  // a password field

  friend bool operator==(const FocusedField&, const FocusedField&) = default;
};

// The text between `start` and the caret of a field.
struct FieldSnapshot {
  FocusedField field;
  std::int64_t caret = 0;
  std::int64_t start = 0;
  std::u16string text;

  friend bool operator==(const FieldSnapshot&, const FieldSnapshot&) = default;
};

// A range of a field to select and replace.
struct TextRangeSelection {
  Utf16Range range;
  std::int64_t fieldIdentity = 0;
  std::int64_t caret = 0;     // where the caret is expected before selecting
  std::u16string original;    // the text expected inside the range
  bool allowSearchFields = false;
  bool alreadySelected = false;  // the range is the selection: nothing to write or restore

  friend bool operator==(const TextRangeSelection&, const TextRangeSelection&) = default;
};

}  // namespace zandurex
