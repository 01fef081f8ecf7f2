#pragma once

#include <cstdint>
#include <optional>

#include "triggers/TriggerKeyID.h"

namespace zandurex {

// The one fixed table between X11 key codes (evdev + 8) and the canonical
// key codes the application and the core use.
class MacKeyCodes {
 public:
  MacKeyCodes() = delete;

  static std::optional<std::uint32_t> fromX11(std::uint32_t x11KeyCode);
  // The X11 key code of a canonical code; the first where two keys share it.
  static std::optional<std::uint32_t> toX11(std::uint32_t keyCode);
  // The physical modifier key of an X11 key code (Super is Command, Alt is
  // Option); nothing for other keys. Caps Lock is no modifier key here.
  static std::optional<ModifierKey> modifierFromX11(std::uint32_t x11KeyCode);
  static constexpr std::uint32_t x11CapsLock = 66;
};

}  // namespace zandurex
