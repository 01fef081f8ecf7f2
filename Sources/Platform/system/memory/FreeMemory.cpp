#include "memory/FreeMemory.h"

#include <fstream>
#include <iterator>
#include <string>

#include "system/SystemMemory.h"

namespace zandurex {

std::optional<std::uint64_t> freeMemoryBytes() {
  std::ifstream file("/proc/meminfo");
  if (!file) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return SystemMemory::freeBytes(text);
}

}  // namespace zandurex
