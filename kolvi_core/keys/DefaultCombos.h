#pragma once
// Built-in default combinations shared by the dictation settings and the
// hotkey bindings.
#include "keys/KeyCombo.h"

namespace kolvi::keys {

inline KeyCombo default_meeting() { return {46, 9}; }       // Shift+Command+M
inline KeyCombo default_copy_last() { return {9, 5}; }      // Control+Command+V
inline KeyCombo default_report_last() { return {11, 7}; }   // Control+Option+Command+B
inline KeyCombo default_prompt() { return {35, 3}; }        // Option+Command+P

}  // namespace kolvi::keys
