#pragma once
// One key press and what ended a word.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kolvi::layout_fix {

struct Key {
  std::uint16_t code = 0;
  bool shift = false;
  bool caps = false;

  // Code, then Shift, then Caps Lock, false first.
  auto operator<=>(const Key&) const = default;

  // Digits (at most 65535), then "", "s", "c" or "sc".
  static std::optional<Key> parse(std::string_view text);
  std::string text() const;
};

enum class NamedBoundary { Enter, Tab };

// A key, or Enter or Tab.
struct Boundary {
  std::variant<Key, NamedBoundary> value;

  // "enter" and "tab" exactly, else a key text.
  static std::optional<Boundary> parse(std::string_view text);
  const Key* key() const { return std::get_if<Key>(&value); }
};

// An unsigned decimal of at most `max`, with an optional leading '+'.
std::optional<unsigned> parse_unsigned(std::string_view text, unsigned max, bool allow_plus);

}  // namespace kolvi::layout_fix
