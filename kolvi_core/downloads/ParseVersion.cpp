#include "downloads/ParseVersion.h"

#include <limits>

namespace kolvi::downloads {

namespace {

constexpr std::uint64_t kLargestComponent = std::numeric_limits<std::int64_t>::max();

std::optional<std::uint64_t> component(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (kLargestComponent - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

std::optional<std::vector<std::uint64_t>> parse_version(std::string_view text) {
  std::vector<std::uint64_t> components;
  while (true) {
    const auto dot = text.find('.');
    const auto value = component(text.substr(0, dot));
    if (!value) return std::nullopt;
    components.push_back(*value);
    if (dot == std::string_view::npos) return components;
    text.remove_prefix(dot + 1);
  }
}

}  // namespace kolvi::downloads
