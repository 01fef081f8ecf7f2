#pragma once
// Which bound keys collide: action bindings, dictation triggers, shortcuts of
// older features and keys the system or the keyboard-layout features reserve.
#include "json/Json.h"

namespace kolvi::hotkey_bindings {

// Request (every member optional): "bindings", "triggers", "legacyShortcuts",
// "checking", "context". Answer: [{"action", "reason"}…] without repeats, in
// the order found. Nothing here refuses; unreadable parts take no part.
Json conflicts(const Json& request);

}  // namespace kolvi::hotkey_bindings
