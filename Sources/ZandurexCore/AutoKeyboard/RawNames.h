#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace zandurex {

// The names under which an enumeration's cases are stored and exchanged with
// the core, one row per case.
template <class Enum, std::size_t N>
using RawNames = std::array<std::pair<Enum, std::string_view>, N>;

template <class Enum, std::size_t N>
constexpr std::string_view rawNameOf(const RawNames<Enum, N>& names, Enum value) {
  for (const auto& [known, raw] : names) {
    if (known == value) return raw;
  }
  return {};
}

// Compared exactly; nothing for a name outside the table.
template <class Enum, std::size_t N>
constexpr std::optional<Enum> caseNamed(const RawNames<Enum, N>& names, std::string_view raw) {
  for (const auto& [value, name] : names) {
    if (name == raw) return value;
  }
  return std::nullopt;
}

}  // namespace zandurex
