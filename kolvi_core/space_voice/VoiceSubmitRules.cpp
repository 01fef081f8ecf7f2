#include "space_voice/VoiceSubmitRules.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace kolvi::space_voice {

namespace {

using Names = std::span<const std::string_view>;

// The groups one after the other: macOS identifiers first, in their order.
Json list(std::initializer_list<Names> groups) {
  Json array = Json::array();
  for (const auto& group : groups) {
    for (const auto name : group) array.push_back(name);
  }
  return array;
}

// Code editors whose other fields the field-role rules leave alone.
constexpr std::string_view kMacEditors[] = {"com.microsoft.VSCode", "com.microsoft.VSCodeInsiders", "com.vscodium"};
constexpr std::string_view kLinuxEditors[] = {
    "code", "Code", "com.visualstudio.code", "code-insiders", "Code - Insiders",
    "codium", "VSCodium", "com.vscodium.codium",
};

// Further editors with a built-in terminal.
constexpr std::string_view kMacTerminalEditors[] = {"com.todesktop.230313mzl4w4u92", "com.exafunction.windsurf"};
constexpr std::string_view kLinuxTerminalEditors[] = {"cursor", "Cursor", "windsurf", "Windsurf"};

constexpr std::string_view kMacBrowsers[] = {"com.google.Chrome", "company.thebrowser.Browser"};
constexpr std::string_view kLinuxBrowsers[] = {
    "google-chrome", "Google-chrome", "chromium", "Chromium",
    "firefox", "firefox-esr", "org.mozilla.firefox", "Firefox",
};

// Return in a terminal runs a command line: these never get the gesture.
constexpr std::string_view kMacTerminals[] = {
    "com.apple.Terminal", "com.googlecode.iterm2", "dev.warp.Warp-Stable", "dev.warp.Warp",
    "net.kovidgoyal.kitty", "org.alacritty", "com.mitchellh.ghostty", "co.zeit.hyper",
    "com.raphaelamorim.rio", "com.github.wez.wezterm",
};
// Warp and Ghostty use their macOS identifiers on Linux too.
constexpr std::string_view kLinuxTerminals[] = {
    "kitty", "Alacritty", "hyper", "Hyper", "rio", "org.wezfurlong.wezterm",
    "org.gnome.Terminal", "Gnome-terminal", "org.gnome.Console", "kgx", "org.kde.konsole", "konsole",
    "xfce4-terminal", "Xfce4-terminal", "lxterminal", "Lxterminal",
    "xterm", "debian-xterm", "debian-uxterm", "XTerm", "UXTerm",
};

// Web chats whose multi-line inputs send with Return.
constexpr std::string_view kChatHosts[] = {
    "chatgpt.com", "claude.ai", "app.slack.com", "discord.com", "web.telegram.org", "web.whatsapp.com",
};

}  // namespace

Json submit_rules() {
  Json byHost = Json::object();
  for (const auto host : kChatHosts) byHost[std::string(host)] = "returnKey";

  Json chatInputs{{"bundles", list({kMacEditors, kMacTerminalEditors, kLinuxEditors, kLinuxTerminalEditors})},
                  {"classPrefix", "messageInput_"}};

  return Json{{"additionalAppsWithTerminal", list({kMacTerminalEditors, kLinuxTerminalEditors})},
              {"browsers", list({kMacBrowsers, kLinuxBrowsers})},
              {"byHost", std::move(byHost)},
              {"chatInputs", std::move(chatInputs)},
              {"excludedApps", list({kMacEditors, kLinuxEditors})},
              {"terminals", list({kMacTerminals, kLinuxTerminals})}};
}

}  // namespace kolvi::space_voice
