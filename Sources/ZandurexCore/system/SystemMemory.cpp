#include "system/SystemMemory.h"

#include <algorithm>
#include <charconv>

namespace zandurex {

namespace {

constexpr std::uint64_t headroomBytes = 320ull * 1024 * 1024;

// The kibibytes of the line "<name>: <number> kB".
std::optional<std::uint64_t> kibibytes(std::string_view meminfo, std::string_view name) {
  for (std::size_t start = 0; start < meminfo.size();) {
    const std::size_t end = std::min(meminfo.find('\n', start), meminfo.size());
    std::string_view line = meminfo.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(name) || line.substr(name.size(), 1) != ":") continue;
    line.remove_prefix(name.size() + 1);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    std::uint64_t value = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB") return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::uint64_t SystemMemory::minimumFreeMemory(std::int64_t modelBytes) {
  return static_cast<std::uint64_t>(std::max<std::int64_t>(modelBytes, 0)) + headroomBytes;
}

std::optional<std::uint64_t> SystemMemory::freeBytes(std::string_view meminfo) {
  const auto free = kibibytes(meminfo, "MemFree");
  const auto inactive = kibibytes(meminfo, "Inactive");
  if (!free || !inactive) return std::nullopt;
  return (*free + *inactive) * 1024;
}

}  // namespace zandurex
