#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace kolvi::whats_new {

// A build text as an unsigned 64-bit number: an optional single leading '+',
// then one or more ASCII digits (leading zeros allowed). Anything else, or a
// value above 18446744073709551615, is unreadable.
std::optional<std::uint64_t> read_build(std::string_view text);

}  // namespace kolvi::whats_new
