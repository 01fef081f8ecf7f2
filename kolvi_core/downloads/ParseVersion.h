#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kolvi::downloads {

// A dot-separated version text as its list of components, or nothing. Every
// component is one or more ASCII digits worth at most 9223372036854775807;
// leading zeros are allowed. No trimming: "", "1..2", "v1", "1.2-beta" and a
// trailing dot are no version.
std::optional<std::vector<std::uint64_t>> parse_version(std::string_view text);

}  // namespace kolvi::downloads
