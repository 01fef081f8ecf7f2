#pragma once
// The actions a trigger key can be bound to besides dictation, with where
// older versions kept their keys and their built-in defaults.
#include <array>
#include <cstdint>
#include <string_view>

#include "keys/KeyCombo.h"
#include "keys/TriggerKey.h"

namespace kolvi::hotkey_bindings {

// How the default binding reads the legacy object gathered from older settings.
enum class LegacyHome {
  Combination,   // a stored combination at `home` (then `homeMember`)
  ModifierMask,  // an integer mask at the top-level member `home`
  None,
};

struct Action {
  std::string_view id;
  std::string_view kind;  // "once", "toggle" or "whileHeld"
  LegacyHome legacy;
  std::string_view home;
  std::string_view homeMember;  // empty: the value at `home` itself
  keys::KeyCombo defaultCombo;  // the empty combination: no default key
  keys::Gesture gesture;
  std::int64_t ms;
};

using keys::Gesture;
using keys::KeyCombo;

// In the order of every bindings answer and of the choices.
inline constexpr std::array<Action, 10> kActions = {{
    {"pasteLast", "once", LegacyHome::Combination, "comboForCopyLastDictation", "", {9, 5}, Gesture::Tap, 250},
    {"reportLast", "once", LegacyHome::Combination, "comboForReportLastDictation", "", {11, 7}, Gesture::Tap, 250},
    {"subtitles", "toggle", LegacyHome::Combination, "startStopCombo", "", {1, 10}, Gesture::Tap, 250},
    {"meeting", "toggle", LegacyHome::Combination, "hotkey", "", {46, 9}, Gesture::Tap, 250},
    {"hoverToggle", "toggle", LegacyHome::Combination, "comboForToggle", "", {}, Gesture::Tap, 250},
    {"hoverHold", "whileHeld", LegacyHome::ModifierMask, "modifiers", "", {std::nullopt, 3}, Gesture::Hold, 0},
    {"keyboardToggle", "toggle", LegacyHome::Combination, "toggleCombo", "", {}, Gesture::Tap, 250},
    {"keyboardUndo", "once", LegacyHome::Combination, "undo", "combo", {}, Gesture::Tap, 250},
    {"keyboardConvert", "once", LegacyHome::Combination, "convertSelectionCombo", "", {std::nullopt, 20}, Gesture::Tap, 250},
    {"templatePicker", "once", LegacyHome::None, "", "", {}, Gesture::Tap, 250},
}};

// K with command + option + control: the fixed keyboard-layout report.
inline constexpr KeyCombo kKeyboardReportCombo{40, 7};

}  // namespace kolvi::hotkey_bindings
