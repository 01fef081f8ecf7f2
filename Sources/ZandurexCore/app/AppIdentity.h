#pragma once

#include <filesystem>
#include <string_view>

namespace zandurex {

// The application's names and the folder every file of it lives under.
class AppIdentity {
 public:
  AppIdentity() = delete;

  static constexpr std::string_view productName = "Zandurex";
  static constexpr std::string_view bundleIdentifier = "com.zandurex.app";

  // $XDG_DATA_HOME/<id> when that variable holds an absolute path, else
  // $HOME/.local/share/<id>, else <temporary directory>/<id>. Creates nothing.
  static std::filesystem::path applicationSupportFolder(std::string_view bundleIdentifier);
};

}  // namespace zandurex
