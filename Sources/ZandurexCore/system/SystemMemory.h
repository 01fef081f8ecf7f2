#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zandurex {

// How much physical memory is free, and how much a local language model needs
// free before it may be loaded. Stateless; any thread.
struct SystemMemory {
  // The model's size (a negative size counts as none) plus 320 MiB for
  // everything the model needs around it.
  static std::uint64_t minimumFreeMemory(std::int64_t modelBytes);

  // Free plus inactive memory in bytes, from the text of /proc/meminfo; none
  // when either line is missing or unreadable.
  static std::optional<std::uint64_t> freeBytes(std::string_view meminfo);
};

}  // namespace zandurex
