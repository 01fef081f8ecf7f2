#include "update_feed/ParseVersion.h"

#include <charconv>
#include <system_error>

namespace kolvi::update_feed {

namespace {

bool ascii_digits(std::string_view part) {
  if (part.empty()) return false;
  for (const char c : part) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  Version components;
  while (true) {
    const auto dot = text.find('.');
    const auto part = text.substr(0, dot);
    if (!ascii_digits(part)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    components.push_back(value);
    if (dot == std::string_view::npos) return components;
    text.remove_prefix(dot + 1);
  }
}

}  // namespace kolvi::update_feed
