#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zandurex {

// The login item: an XDG autostart entry that starts the program with the
// session. Main thread.
struct LaunchAtLogin {
  // $XDG_CONFIG_HOME/autostart/com.zandurex.app.desktop (or ~/.config/…).
  static std::filesystem::path entryFile();
  // Writes or removes the entry; on failure one journal line and false.
  static bool setEnabled(bool enabled, std::function<void(std::string)> journal,
                         const std::filesystem::path& entry = entryFile());
};

}  // namespace zandurex
