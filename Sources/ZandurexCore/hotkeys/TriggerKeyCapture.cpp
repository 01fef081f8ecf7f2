#include "hotkeys/TriggerKeyCapture.h"

#include <bit>

#include "hotkeys/TriggerSettings.h"

namespace zandurex {

void TriggerKeyCapture::dropSetCandidateIfBusy() {
  if (!held_.empty() || (setCandidate_ && setCandidate_->groups != 0)) setCandidate_.reset();
}

TriggerKeyCapture::Answer TriggerKeyCapture::keyDown(std::uint32_t keyCode, HoverModifiers modifiers) {
  candidate_.reset();
  dropSetCandidateIfBusy();
  if (keyCode == capsLockKeyCode) return Refusal::capsLock;
  // Function counts only while the fn key itself is held.
  if (!held_.contains(ModifierKey::fn)) modifiers.rawValue &= ~HoverModifiers::function;
  if (modifiers.rawValue != 0) return TriggerKeyID::combo(keyCode, modifiers);
  if (keyCode == escapeKeyCode) return Refusal::cancel;
  if (TriggerSettings::bareKeyCodes().contains(keyCode)) return TriggerKeyID::key(keyCode);
  return Refusal::unsupportedKey;
}

TriggerKeyCapture::Answer TriggerKeyCapture::capsLockChanged() {
  candidate_.reset();
  if (held_.empty() && (!setCandidate_ || setCandidate_->groups == 0))
    setCandidate_ = SetCandidate{};
  else
    setCandidate_.reset();
  return Refusal::capsLock;
}

std::optional<TriggerKeyCapture::Answer> TriggerKeyCapture::setStep(const ModifierKeySet& heldAfter) {
  const auto groupsDown = heldAfter.flags().rawValue;
  if (groupsDown != 0) {
    if (!setCandidate_) return std::nullopt;
    if (!heldAfter.formsSidedSet()) {
      setCandidate_.reset();
      return Refusal::invalidModifierSet;
    }
    auto& candidate = *setCandidate_;
    const bool containsCollected = (groupsDown & candidate.groups) == candidate.groups;
    const bool withinCollected = (groupsDown & ~candidate.groups) == 0;
    if (!containsCollected && !withinCollected) {
      setCandidate_.reset();
      return std::nullopt;
    }
    candidate.groups |= groupsDown;
    for (int i = 0; i < 9; ++i)
      if (heldAfter.contains(static_cast<ModifierKey>(i))) candidate.sides.insert(static_cast<ModifierKey>(i));
    return std::nullopt;
  }
  std::optional<Answer> answer;
  if (setCandidate_ && std::popcount(std::uint64_t(setCandidate_->groups)) >= 2) {
    const auto& candidate = *setCandidate_;
    if (candidate.sides.formsSidedSet() && candidate.sides.flags().rawValue == candidate.groups)
      answer = TriggerKeyID::modifierSetSided(candidate.sides);
    else
      answer = TriggerKeyID::modifierSet(HoverModifiers{candidate.groups});
  }
  setCandidate_ = SetCandidate{};
  return answer;
}

std::optional<TriggerKeyCapture::Answer> TriggerKeyCapture::modifierChanged(ModifierKey side, bool pressed) {
  auto heldAfter = held_;
  if (pressed) heldAfter.insert(side);
  else heldAfter = ModifierKeySet::from(held_.bits() & ~ModifierKeySet{side}.bits());
  const auto setAnswer = setStep(heldAfter);
  if (pressed) {
    if (held_.contains(side)) return std::nullopt;
    candidate_ = held_.empty() ? std::optional(side) : std::nullopt;
    held_ = heldAfter;
    return setAnswer;
  }
  const bool wasHeld = held_.contains(side);
  held_ = heldAfter;
  const bool alone = !setAnswer && wasHeld && candidate_ == side && held_.empty();
  candidate_.reset();
  if (alone) return TriggerKeyID::modifier(side);
  return setAnswer;
}

}  // namespace zandurex
