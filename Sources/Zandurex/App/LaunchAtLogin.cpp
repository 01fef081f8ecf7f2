#include "App/LaunchAtLogin.h"

#include <cstdlib>
#include <string>

#include "app/AppIdentity.h"
#include "files/AtomicFile.h"

namespace zandurex {

std::filesystem::path LaunchAtLogin::entryFile() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (configHome && std::filesystem::path(configHome).is_absolute()) {
    folder = configHome;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home ? home : "/") / ".config";
  }
  return folder / "autostart" / (std::string(AppIdentity::bundleIdentifier) + ".desktop");
}

bool LaunchAtLogin::setEnabled(bool enabled, std::function<void(std::string)> journal,
                               const std::filesystem::path& entry) {
  std::string failure;
  if (enabled) {
    // The running program's own file: an entry without it would start nothing.
    std::error_code unreadable;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    if (unreadable) {
      failure = "путь программы не читается: " + unreadable.message();
    } else {
      const std::string text = "[Desktop Entry]\nType=Application\nName=Zandurex\nExec=" + program.string() +
                               "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
      if (const auto error = AtomicFile::write(entry, text)) failure = *error;
    }
  } else {
    std::error_code error;
    std::filesystem::remove(entry, error);
    if (error) failure = error.message();
  }
  if (failure.empty()) return true;
  journal(std::string("автозапуск: не удалось ") + (enabled ? "включить" : "выключить") + " — " + failure);
  return false;
}

}  // namespace zandurex
