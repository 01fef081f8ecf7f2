#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hotkeys/TriggerRow.h"

namespace zandurex {

// Display texts of trigger keys, rows and gestures. Main thread (reads L).
class HotkeyBindingLabel {
 public:
  HotkeyBindingLabel() = delete;

  static std::string keyText(const TriggerKeyID& key);
  // Empty for a missing row or a row without key.
  static std::string menuText(const std::optional<TriggerRow>& row);
  // 1 for F1 … 20 for F20.
  static std::optional<int> functionKeyNumber(std::uint32_t keyCode);
  // Fn first, then control, option, shift, command, left before right.
  static std::string sidedSetText(ModifierKeySet keys, bool spelledOut);
  // Always begins with "Fn".
  static std::string fnSetText(HoverModifiers modifiers);
  static std::string sideText(ModifierKey key, const std::string& name);
  static std::string gestureLabelKey(TriggerGesture gesture);
};

// The localised text of a one-argument format key: every "%@" (or "%1$@")
// takes the argument.
std::string formatted(const std::string& format, const std::string& argument);

}  // namespace zandurex
