#include "app/AppIdentity.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace zandurex {

namespace {

// Relative values are ignored, as the XDG base directory rules ask: they would
// put the data wherever the process happens to start.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path dataHome() {
  if (auto xdg = absoluteFromEnvironment("XDG_DATA_HOME")) return *xdg;
  if (auto home = absoluteFromEnvironment("HOME")) return *home / ".local" / "share";
  std::error_code error;
  auto temporary = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temporary;
}

}  // namespace

std::filesystem::path AppIdentity::applicationSupportFolder(std::string_view bundleIdentifier) {
  return dataHome() / bundleIdentifier;
}

}  // namespace zandurex
