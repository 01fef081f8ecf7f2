#include "desktop/LiveAutoKeyboardSystem.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <chrono>

#include "accessibility/AccessibilityQueue.h"
#include "app/AppIdentity.h"
#include "desktop/FrontmostApplication.h"
#include "desktop/X11Properties.h"
#include "settings/UserDefaults.h"
#include "sound/DictationSoundPlayer.h"

namespace zandurex {

AutoKeyboardSystem liveAutoKeyboardSystem(AutoKeyboardSystem application, AccessibilityQueue& accessibility,
                                          const UserDefaults& defaults, DictationSoundPlayer& sounds,
                                          std::function<void(const std::string&)> log) {
  AutoKeyboardSystem system = std::move(application);
  system.isSecureInput = [&accessibility] { return accessibility.passwordFocused(); };
  system.frontmostApp = []() -> std::optional<AutoKeyboardSystem::App> {
    const auto front = frontmostApplication();
    if (!front) return std::nullopt;
    return AutoKeyboardSystem::App{front->identifier.empty() ? std::nullopt : std::optional(front->identifier),
                                   front->pid};
  };
  system.ownPID = static_cast<std::int32_t>(getpid());
  system.ownBundleID = std::string(AppIdentity::bundleIdentifier);
  system.now = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  system.playSound = [&sounds](DictationSound sound) { sounds.start(sound, 1.0f); };
  system.log = std::move(log);
  system.windowOwnerPID = [](std::uint32_t window) -> std::optional<std::int32_t> {
    const OwnDisplay display = openDisplay();
    if (!display || window == 0) return std::nullopt;
    const auto owner = cardinalProperty(display.get(), window, "_NET_WM_PID", XA_CARDINAL, 1);
    if (owner.empty()) return std::nullopt;
    return static_cast<std::int32_t>(owner.front());
  };
  if (!system.isPractising) system.isPractising = [] { return false; };
  system.terminalFallbackEnabled = [&defaults] {
    const auto value = defaults.value("autoKeyboardTerminalFallback");
    return value && value->boolean().value_or(false);
  };
  return system;
}

}  // namespace zandurex
