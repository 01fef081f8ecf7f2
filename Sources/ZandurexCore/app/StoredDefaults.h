#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// Reads one stored user default straight from the defaults file
// ($XDG_CONFIG_HOME/<bundle id>/defaults.json, else ~/.config/…), for the
// few readers that run before the settings store exists (the journal decides
// at its first use whether to record). Nothing when the file or the member is
// missing or unreadable.
class StoredDefaults {
 public:
  StoredDefaults() = delete;

  static std::filesystem::path file(std::string_view bundleIdentifier);
  static std::optional<JSONValue> value(const std::filesystem::path& file, std::string_view key);
};

}  // namespace zandurex
