#pragma once

#include <cstdint>
#include <optional>

namespace zandurex {

// Free plus inactive physical memory in bytes, as the kernel counts it now;
// none when /proc/meminfo cannot be read. Any thread.
std::optional<std::uint64_t> freeMemoryBytes();

}  // namespace zandurex
