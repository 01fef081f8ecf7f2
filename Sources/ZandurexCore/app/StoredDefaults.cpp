#include "app/StoredDefaults.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zandurex {

namespace {

std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::filesystem::path StoredDefaults::file(std::string_view bundleIdentifier) {
  std::filesystem::path configHome;
  if (auto xdg = absoluteFromEnvironment("XDG_CONFIG_HOME")) {
    configHome = *xdg;
  } else if (auto home = absoluteFromEnvironment("HOME")) {
    configHome = *home / ".config";
  } else {
    configHome = std::filesystem::temp_directory_path();
  }
  return configHome / bundleIdentifier / "defaults.json";
}

std::optional<JSONValue> StoredDefaults::value(const std::filesystem::path& file, std::string_view key) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  try {
    return JSONValue::decode(text).member(key);
  } catch (const JSONValue::DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace zandurex
