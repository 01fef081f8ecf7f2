#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/KeyboardAccessibility.h"

namespace zandurex {

// What the system's own keyboard settings add to a hotkey conflict check, and
// the accessibility warnings under a modifier binding. Keeps no state.
class SystemGesturePreferences {
 public:
  SystemGesturePreferences() = delete;

  // The context with this desktop's settings: no system dictation key and no
  // Globe key, the five-Shift sticky-keys shortcut as the keyboard reports it.
  static HotkeyBindings::Context current(const KeyboardAccessibility& accessibility);

  // The decision behind it; `dictationShortcut` is the system dictation
  // shortcut's description {"enabled", "value": {"type", "parameters"}}.
  static HotkeyBindings::Context context(std::optional<std::int64_t> fnUsage, std::optional<bool> dictationEnabled,
                                         const std::optional<JSONValue>& dictationShortcut,
                                         std::optional<bool> stickyKeysShortcut);

  // Localisation keys; only single modifiers earn warnings, and only then are
  // the settings read.
  static std::vector<std::string> modifierWarnings(const std::optional<TriggerKeyID>& key,
                                                   const KeyboardAccessibility& accessibility);
  static std::vector<std::string> accessibilityWarnings(const std::optional<TriggerKeyID>& key, bool stickyKeys,
                                                        bool slowKeys);
};

}  // namespace zandurex
