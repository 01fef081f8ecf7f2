#pragma once
// Default dictation hotkeys per host system, as a key name and a modifier mask
// in the canonical bits (1 command/Super, 2 option/Alt, 4 control, 8 shift).
#include <array>
#include <string_view>

#include "json/Json.h"

namespace kolvi::hotkey_bindings {

inline constexpr std::array<std::string_view, 3> kSystems = {"macos", "windows", "linux"};
// The key names the defaults of every system are written with.
inline constexpr std::array<std::string_view, 7> kKeyNames = {"space", "v", "p", "s", "t", "d", "m"};

// Request {"system": one of kSystems}; refuses anything else.
Json system_defaults(const Json& request);

}  // namespace kolvi::hotkey_bindings
