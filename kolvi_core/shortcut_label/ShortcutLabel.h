#pragma once
// The one rule that writes a shortcut for display: symbols on the Mac
// (⌃⌥⇧⌘K), words on Windows and Linux (Ctrl+Alt+Shift+Super+K).
#include <optional>
#include <string_view>

#include "json/Json.h"

namespace kolvi::shortcut_label {

// The text of a part on a platform ("mac", "windows", "linux"); nothing when
// the part has none there.
std::optional<std::string_view> label(std::string_view part, std::string_view platform);

// Request {"keys": [part…], "platform", "style": "dense"|"spelled"}; answer {"label"}.
Json shortcut_label(const Json& request);
// The part names and which modifiers each platform can write.
Json shortcut_parts();
// The systems and key names of the per-system default hotkeys.
Json key_systems();

}  // namespace kolvi::shortcut_label
