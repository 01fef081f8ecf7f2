#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

// A text converted from the layout it was typed in to its partner layout.
// For a last-word conversion, `startUTF16` and `original` say which part of
// the request's text `text` replaces: apply it only while the text from
// startUTF16 (UTF-16 code units, within the text) still equals `original`.
struct LayoutFixConversion {
  std::string text;
  std::string from;  // layout identifier the text was typed in
  std::string to;    // layout identifier it was converted to
  std::optional<std::int64_t> startUTF16;
  std::optional<std::string> original;

  friend bool operator==(const LayoutFixConversion&, const LayoutFixConversion&) = default;
};

}  // namespace zandurex
