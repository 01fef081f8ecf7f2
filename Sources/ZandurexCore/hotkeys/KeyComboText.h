#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/values/KeyCombo.h"
#include "triggers/TriggerKeyID.h"

namespace zandurex {

// The texts of key combinations and their modifiers. Modifier names are the
// core's for this desktop (Ctrl, Alt, Shift, Super; fn stays "Fn"); dense
// forms join with "+", spelled-out forms with " + ". Localised texts are
// read through L, so call these on the main thread.
class KeyComboText {
 public:
  KeyComboText() = delete;

  static constexpr std::uint32_t spaceKeyCode = 49;
  static constexpr std::uint32_t vKeyCode = 9;
  static constexpr std::uint32_t mKeyCode = 46;
  static constexpr std::uint32_t pKeyCode = 35;
  static constexpr std::uint32_t bKeyCode = 11;
  static constexpr std::uint32_t sKeyCode = 1;
  static constexpr std::uint32_t kKeyCode = 40;
  static KeyCombo liveSubtitlesDefault() { return {sKeyCode, HoverModifiers{HoverModifiers::option | HoverModifiers::shift}}; }

  // The letter and digit keys, ordered by the text printed on them.
  static const std::vector<std::uint32_t>& letterAndDigitKeyCodes();
  // The space-key text, the letter or digit, else the unknown-key prefix and "#code".
  static std::string keyName(std::uint32_t keyCode);

  // Dense form of the modifiers; the not-set text when there are none.
  static std::string title(HoverModifiers modifiers);
  // One spelled name per modifier present, fn first.
  static std::vector<std::string> spelledOutParts(HoverModifiers modifiers);
  static std::string spelledOutTitle(HoverModifiers modifiers);

  static std::string displayString(const KeyCombo& combo);
  static std::string spelledOutString(const KeyCombo& combo);

  // A trigger key as a combination, for registering or showing it; never
  // empty.
  static KeyCombo shortcutCombo(const TriggerKeyID& key);

  // The single-modifier dense name of a group ("Shift", "Super", "Alt", "Ctrl").
  static std::string groupGlyph(ModifierGroup group);
};

}  // namespace zandurex
