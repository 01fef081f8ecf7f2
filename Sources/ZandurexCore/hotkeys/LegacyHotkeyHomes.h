#pragma once

#include "hotkeys/HotkeyBindings.h"

namespace zandurex {

// The older settings that still keep hotkey combinations of their own.
class LegacyHotkeyHomes {
 public:
  virtual ~LegacyHotkeyHomes() = default;

  virtual HotkeyBindings::Legacy legacyHotkeys() const = 0;
  // Filled with the dictation triggers and the current context; the store
  // replaces its bindings before use.
  virtual HotkeyBindings::ConflictInput hotkeyConflictInput() const = 0;
  // Writes the combinations, the hover modifiers and the undo back.
  virtual void mirrorHotkeys(const HotkeyBindings::Legacy& legacy) = 0;
};

}  // namespace zandurex
