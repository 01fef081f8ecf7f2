#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "triggers/TriggerKeyID.h"

namespace zandurex {

// The capture state of one key recording: turns the presses and modifier
// changes the recorder sees into a trigger key or a refusal. Modifier sides
// come from the platform's native key codes, so left and right are told
// apart. Plain value; main thread.
class TriggerKeyCapture {
 public:
  enum class Refusal { capsLock, unsupportedKey, invalidModifierSet, cancel };
  using Answer = std::variant<TriggerKeyID, Refusal>;

  static constexpr std::uint32_t escapeKeyCode = 53;
  static constexpr std::uint32_t capsLockKeyCode = 57;

  // A non-modifier key went down with these modifiers held.
  Answer keyDown(std::uint32_t keyCode, HoverModifiers modifiers);
  // One modifier key changed; nothing while a gesture is still forming.
  std::optional<Answer> modifierChanged(ModifierKey side, bool pressed);
  // Caps Lock toggled as a modifier change.
  Answer capsLockChanged();

 private:
  struct SetCandidate {
    std::int64_t groups = 0;  // HoverModifiers flags collected so far
    ModifierKeySet sides;
  };

  std::optional<Answer> setStep(const ModifierKeySet& heldAfter);
  void dropSetCandidateIfBusy();

  ModifierKeySet held_;
  std::optional<ModifierKey> candidate_;
  std::optional<SetCandidate> setCandidate_ = SetCandidate{};
};

}  // namespace zandurex
