#include "layout_fix_settings/ExcludedApps.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix_settings {

namespace {

constexpr std::size_t kMaxApps = 200;

constexpr std::string_view kMacDefaults[] = {
    "com.apple.Terminal",        "com.googlecode.iterm2",        "dev.warp.Warp-Stable",
    "com.mitchellh.ghostty",     "net.kovidgoyal.kitty",         "org.alacritty",
    "com.parallels.desktop.console", "com.vmware.fusion",        "com.utmapp.UTM",
    "com.microsoft.rdc.macos",   "com.apple.ScreenSharing",      "com.1password.1password",
    "com.agilebits.onepassword7", "com.bitwarden.desktop",       "org.keepassxc.keepassxc",
    "com.apple.keychainaccess",
};

// The same kinds of applications on a Linux desktop: terminals, virtual
// machines and remote desktops, password managers and the key ring.
constexpr std::string_view kLinuxDefaults[] = {
    "org.gnome.Terminal", "gnome-terminal-server", "org.gnome.Console", "kgx", "org.kde.konsole", "konsole",
    "xfce4-terminal", "lxterminal", "xterm", "kitty", "Alacritty", "org.wezfurlong.wezterm", "tilix",
    "com.gexperts.Tilix", "terminator", "virt-manager", "org.virt_manager.virt-manager", "VirtualBox Manager",
    "virtualbox", "vmware", "org.remmina.Remmina", "remmina", "org.kde.krdc", "vncviewer", "xfreerdp",
    "1password", "1Password", "bitwarden", "Bitwarden", "com.bitwarden.desktop", "org.keepassxc.KeePassXC",
    "keepassxc", "KeePassXC", "org.gnome.seahorse.Application", "seahorse", "org.kde.kwalletmanager5",
};

constexpr std::string_view kEditors[] = {
    "com.apple.dt.Xcode", "com.microsoft.VSCode", "com.todesktop.230313mzl4w4u92", "com.exafunction.windsurf",
    "dev.zed.Zed", "com.jetbrains.intellij", "com.jetbrains.intellij.ce", "com.jetbrains.pycharm",
    "com.jetbrains.pycharm.ce", "com.jetbrains.WebStorm", "com.jetbrains.goland", "com.jetbrains.CLion",
    "com.jetbrains.rider", "com.jetbrains.rubymine", "com.jetbrains.PhpStorm", "com.jetbrains.datagrip",
    "com.jetbrains.fleet", "com.google.android.studio", "com.sublimetext.4", "com.panic.Nova",
    "com.barebones.bbedit",
    // Executable names of the same kinds of editor.
    "Code", "devenv", "idea64", "pycharm64", "webstorm64", "goland64", "clion64", "rider64", "rubymine64",
    "phpstorm64", "datagrip64", "fleet", "studio64", "sublime_text",
};

constexpr std::string_view kOtherHostFormerDefault[] = {
    "WindowsTerminal", "cmd", "powershell", "pwsh", "ConEmu64", "ConEmu", "mintty",
    "Code", "devenv", "idea64", "pycharm64", "webstorm64", "goland64", "clion64", "rider64", "rubymine64",
    "phpstorm64", "datagrip64", "fleet", "studio64", "sublime_text",
    "mstsc", "mRemoteNG", "RoyalTS", "AnyDesk", "TeamViewer", "RemoteDesktopManager",
    "KeePass", "KeePassXC", "1Password", "Bitwarden", "Dashlane", "LastPass", "NordPass", "RoboForm", "Keeper",
};

bool is_former_default(const std::set<std::string_view>& set) {
  const auto holds = [&](std::string_view id) { return set.contains(id); };
  const bool mac = set.size() == 37 && std::all_of(std::begin(kMacDefaults), std::end(kMacDefaults), holds) &&
                   std::all_of(std::begin(kEditors), std::begin(kEditors) + 21, holds);
  const bool other = set.size() == 36 &&
                     std::all_of(std::begin(kOtherHostFormerDefault), std::end(kOtherHostFormerDefault), holds);
  return mac || other;
}

}  // namespace

const std::vector<std::string>& default_excluded_apps() {
  static const std::vector<std::string> apps = [] {
    std::vector<std::string> list(std::begin(kMacDefaults), std::end(kMacDefaults));
    list.insert(list.end(), std::begin(kLinuxDefaults), std::end(kLinuxDefaults));
    return dedupe_keep_first(list);
  }();
  return apps;
}

std::vector<std::string> dedupe_keep_first(const std::vector<std::string>& list) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& entry : list) {
    if (seen.insert(entry).second) out.push_back(entry);
  }
  return out;
}

std::vector<std::string> excluded_apps_from(const Json* value) {
  if (value == nullptr || !value->is_array()) return default_excluded_apps();
  std::vector<std::string> trimmed;
  for (const auto& element : *value) {
    if (!element.is_string()) continue;
    auto entry = layout_fix::text::trim(element.get_ref<const std::string&>());
    if (!entry.empty()) trimmed.push_back(std::move(entry));
  }
  auto apps = dedupe_keep_first(trimmed);
  if (apps.size() > kMaxApps) apps.resize(kMaxApps);
  return apps;
}

std::vector<std::string> migrate_excluded_apps(std::vector<std::string> apps) {
  if (apps.empty()) return apps;
  const std::set<std::string_view> set(apps.begin(), apps.end());
  if (!is_former_default(set)) return apps;
  std::erase_if(apps, [](const std::string& id) {
    return std::find(std::begin(kEditors), std::end(kEditors), id) != std::end(kEditors);
  });
  return apps;
}

}  // namespace kolvi::layout_fix_settings
