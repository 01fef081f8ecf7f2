#include "layout_fix/keys/Key.h"

namespace kolvi::layout_fix {

std::optional<unsigned> parse_unsigned(std::string_view text, unsigned max, bool allow_plus) {
  if (allow_plus && text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  unsigned long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > max) return std::nullopt;
  }
  return static_cast<unsigned>(value);
}

std::optional<Key> Key::parse(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return std::nullopt;
  const auto code = parse_unsigned(text.substr(0, digits), 65535, false);
  if (!code) return std::nullopt;
  const auto suffix = text.substr(digits);
  Key key{static_cast<std::uint16_t>(*code), false, false};
  if (suffix == "s") {
    key.shift = true;
  } else if (suffix == "c") {
    key.caps = true;
  } else if (suffix == "sc") {
    key.shift = key.caps = true;
  } else if (!suffix.empty()) {
    return std::nullopt;
  }
  return key;
}

std::string Key::text() const {
  return std::to_string(code) + (shift ? "s" : "") + (caps ? "c" : "");
}

std::optional<Boundary> Boundary::parse(std::string_view text) {
  if (text == "enter") return Boundary{NamedBoundary::Enter};
  if (text == "tab") return Boundary{NamedBoundary::Tab};
  if (const auto key = Key::parse(text)) return Boundary{*key};
  return std::nullopt;
}

}  // namespace kolvi::layout_fix
