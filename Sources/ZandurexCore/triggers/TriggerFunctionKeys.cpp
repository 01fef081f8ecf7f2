#include "triggers/TriggerFunctionKeys.h"

#include <algorithm>

#include "hotkeys/TriggerKeyCapture.h"
#include "hotkeys/TriggerSettings.h"

namespace zandurex {

bool TriggerFunctionKeys::contains(std::uint32_t keyCode) {
  const auto& codes = TriggerSettings::functionKeyCodes();
  return std::find(codes.begin(), codes.end(), keyCode) != codes.end();
}

std::optional<KeyCombo> TriggerFunctionKeys::carbonCombo(const TriggerKeyID& key) {
  const auto bare = [](std::uint32_t code) -> std::optional<KeyCombo> {
    if (!contains(code)) return std::nullopt;
    return KeyCombo{code, HoverModifiers{}};
  };
  switch (key.kind()) {
    case TriggerKeyID::Kind::key:
      return bare(key.keyCode());
    case TriggerKeyID::Kind::combo:
      if (key.modifiers().rawValue == 0) return bare(key.keyCode());
      if (key.keyCode() == TriggerKeyCapture::capsLockKeyCode || (key.modifiers().rawValue & HoverModifiers::function) != 0) return std::nullopt;
      return KeyCombo{key.keyCode(), key.modifiers()};
    default:
      return std::nullopt;
  }
}

}  // namespace zandurex
