#pragma once
// Key-code sets of the trigger rules (macOS virtual key codes, the canonical
// codes between the application and the core).
#include <algorithm>
#include <array>
#include <cstdint>

namespace kolvi::keys {

inline constexpr std::int64_t kSpaceKeyCode = 49;

// F1 to F20, in that order.
inline constexpr std::array<std::int64_t, 20> kFunctionKeyCodes = {
    122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90};

// Keys that may trigger without a modifier, in the order the settings screen
// offers them: Space, F1 to F20, then Return, Tab, Delete, Escape, Caps Lock,
// keypad Clear and Enter, the two Japanese input keys, Help, Home, Page Up,
// Forward Delete, End, Page Down, the four arrows and 127.
inline constexpr std::array<std::int64_t, 41> kBareTriggerKeyCodes = {
    49,  122, 120, 99,  118, 96,  97,  98,  100, 101, 109, 103, 111, 105,
    107, 113, 106, 64,  79,  80,  90,  36,  48,  51,  53,  57,  71,  76,
    102, 104, 114, 115, 116, 117, 119, 121, 123, 124, 125, 126, 127};

inline bool is_function_key(std::int64_t code) {
  return std::find(kFunctionKeyCodes.begin(), kFunctionKeyCodes.end(), code) != kFunctionKeyCodes.end();
}

inline bool is_bare_trigger_key(std::int64_t code) {
  return std::find(kBareTriggerKeyCodes.begin(), kBareTriggerKeyCodes.end(), code) != kBareTriggerKeyCodes.end();
}

}  // namespace kolvi::keys
