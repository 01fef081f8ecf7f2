#pragma once

#include "hotkeys/KeyboardAccessibility.h"

namespace zandurex {

// Sticky keys, slow keys and the five-Shift switch from the X keyboard
// extension's AccessX controls; nothing without an X display.
class XkbKeyboardAccessibility final : public KeyboardAccessibility {
 public:
  std::optional<KeyboardAccessibilityState> read() const override;
};

}  // namespace zandurex
