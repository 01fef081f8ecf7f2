#include "triggers/ModifierEventDecoder.h"

#include <algorithm>

#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerKeyCapture.h"
#include "hotkeys/TriggerSettings.h"
#include "triggers/PhysicalModifierFlags.h"
#include "triggers/TriggerFunctionKeys.h"

namespace zandurex {

namespace {

using Flags = PhysicalModifierFlags;

KeyEvent event(const TriggerKeyID& key, KeyPhase phase, double at, bool isRepeat = false) {
  return KeyEvent{key, phase, at, isRepeat, std::nullopt};
}

}  // namespace

ModifierEventDecoder::ModifierEventDecoder(const std::vector<TriggerKeyID>& keys, std::uint64_t flags) {
  for (const auto& key : keys)
    if (key.kind() == TriggerKeyID::Kind::modifier || key.kind() == TriggerKeyID::Kind::modifierAnySide)
      modifierKeys_.push_back(key);
  for (const auto kind : {TriggerKeyID::Kind::modifierSet, TriggerKeyID::Kind::modifierSetSided})
    for (const auto& key : keys)
      if (key.kind() == kind) modifierSets_.push_back(key);
  for (const auto& key : keys) {
    const KeyCombo combo = KeyComboText::shortcutCombo(key);
    if (serves(key) && combo.keyCode) listeningKeys_.push_back(combo);
  }
  previousFlags_ = flags;
  fnHeld_ = (flags & Flags::function) != 0;
  matchingSets_ = matchingNow(flags);
}

bool ModifierEventDecoder::serves(const TriggerKeyID& key) {
  switch (key.kind()) {
    case TriggerKeyID::Kind::key:
      return !key.isCharacterKey() && !TriggerFunctionKeys::contains(key.keyCode()) &&
             TriggerSettings::bareKeyCodes().contains(key.keyCode());
    case TriggerKeyID::Kind::combo:
      return key.keyCode() == TriggerKeyCapture::capsLockKeyCode || (key.modifiers().rawValue & HoverModifiers::function) != 0;
    default:
      return true;
  }
}

bool ModifierEventDecoder::contains(const std::vector<TriggerKeyID>& keys, const TriggerKeyID& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<TriggerKeyID> ModifierEventDecoder::matchingNow(std::uint64_t flags) const {
  std::vector<TriggerKeyID> matching;
  for (const auto& set : modifierSets_)
    if (Flags::flagMask(set) == (flags & Flags::groupMask) && Flags::containsModifierFlags(set, flags))
      matching.push_back(set);
  return matching;
}

std::optional<TriggerKeyID> ModifierEventDecoder::listeningKey(std::uint32_t keyCode, std::uint64_t flags) const {
  // fn comes from the tracked state, never from the event's own bit.
  const std::uint64_t wanted = (flags & Flags::groupMaskWithoutFn) | (fnHeld_ ? Flags::function : 0);
  for (const auto& combo : listeningKeys_) {
    if (*combo.keyCode != keyCode || Flags::groupBits(combo.modifiers) != wanted) continue;
    return combo.modifiers.rawValue == 0 ? TriggerKeyID::key(keyCode) : TriggerKeyID::combo(keyCode, combo.modifiers);
  }
  return std::nullopt;
}

ModifierEventDecoder::Decoded ModifierEventDecoder::pointer(double at) {
  Decoded decoded;
  decoded.interrupt = InterruptInput{at};
  return decoded;
}

std::optional<ModifierEventDecoder::Decoded> ModifierEventDecoder::decodeKey(bool down, std::uint32_t keyCode,
                                                                             std::uint64_t flags, bool isRepeat,
                                                                             double at) {
  Decoded decoded;
  if (down) {
    if (!isRepeat) pressedKeys_.erase(keyCode);
  } else if (const auto pressed = pressedKeys_.find(keyCode); pressed != pressedKeys_.end()) {
    decoded.key = event(pressed->second, KeyPhase::up, at);
    pressedKeys_.erase(pressed);
    return decoded;
  }
  const auto found = listeningKey(keyCode, flags);
  if (!found) {
    if (!down) return std::nullopt;
    decoded.interrupt = InterruptInput{at};
    return decoded;
  }
  if (down && !isRepeat) {
    pressedKeys_.insert_or_assign(keyCode, *found);
    decoded.interrupt = InterruptInput{at};
  }
  decoded.key = event(*found, down ? KeyPhase::down : KeyPhase::up, at, down && isRepeat);
  return decoded;
}

ModifierEventDecoder::Decoded ModifierEventDecoder::decodeFlagsChanged(std::uint32_t keyCode, std::uint64_t flags,
                                                                       double at) {
  if (keyCode == TriggerKeyCapture::capsLockKeyCode && ((flags ^ previousFlags_) & Flags::alphaShift) != 0) {
    if (const auto found = listeningKey(TriggerKeyCapture::capsLockKeyCode, flags)) {
      previousFlags_ = flags;
      Decoded decoded;
      decoded.interrupt = InterruptInput{at};
      decoded.key = event(*found, KeyPhase::down, at);
      decoded.followingKey = event(*found, KeyPhase::up, at);
      return decoded;
    }
  }
  if (modifierSets_.empty()) {
    Decoded decoded = decodeModifier(keyCode, flags, at, false);
    previousFlags_ = flags;
    return decoded;
  }
  const Flags::Row* row = Flags::row(keyCode);
  const auto nowMatching = matchingNow(flags);
  Decoded decoded = decodeModifier(keyCode, flags, at, !nowMatching.empty());
  bool setPressed = false;
  for (const auto& set : modifierSets_) {
    if (!contains(nowMatching, set)) {
      if (setPresses_.erase(set) > 0) decoded.setReleases.push_back(event(set, KeyPhase::up, at));
      continue;
    }
    if (contains(matchingSets_, set) || row == nullptr || (Flags::flagMask(set) & row->groupFlag) == 0 ||
        (flags & row->groupFlag) == 0)
      continue;
    const bool presses = set.kind() == TriggerKeyID::Kind::modifierSetSided
                             ? set.sides().contains(row->side) && (flags & row->bit) != 0
                             : (flags & row->bit) != 0 || (previousFlags_ & row->groupFlag) == 0;
    if (!presses) continue;
    setPresses_.insert_or_assign(set, TriggerPress{set, at});
    decoded.setPresses.push_back(event(set, KeyPhase::down, at));
    setPressed = true;
  }
  matchingSets_ = nowMatching;
  std::vector<TriggerKeyID> preserved;
  if (row != nullptr)
    for (const auto& set : modifierSets_)
      if (Flags::containsModifierFlags(set, flags)) preserved.push_back(set);
  if (decoded.interrupt || setPressed)
    decoded.interrupt = ModifierInterruptInput{at, preserved, true};
  else if (preserved.size() < modifierSets_.size())
    decoded.interrupt = ModifierInterruptInput{at, preserved, false};
  previousFlags_ = flags;
  return decoded;
}

ModifierEventDecoder::Decoded ModifierEventDecoder::decodeModifier(std::uint32_t keyCode, std::uint64_t flags,
                                                                   double at, bool suppressDown) {
  Decoded decoded;
  const Flags::Row* row = Flags::row(keyCode);
  if (row == nullptr) {
    decoded.interrupt = InterruptInput{at};
    return decoded;
  }
  if (row->side == ModifierKey::fn) fnHeld_ = (flags & row->bit) != 0;
  const TriggerKeyID key = TriggerKeyID::modifier(row->side);
  const bool bound = std::any_of(modifierKeys_.begin(), modifierKeys_.end(),
                                 [&](const TriggerKeyID& candidate) { return candidate.matches(key); });
  const bool trusted = (flags & row->groupFlag) == 0 || (flags & row->sideBits) != 0;
  const bool sidedSetShares = std::any_of(modifierSets_.begin(), modifierSets_.end(), [&](const TriggerKeyID& set) {
    if (set.kind() != TriggerKeyID::Kind::modifierSetSided) return false;
    for (int index = 0; index < 9; ++index) {
      const auto member = static_cast<ModifierKey>(index);
      if (set.sides().contains(member) && groupOf(member) == groupOf(row->side)) return true;
    }
    return false;
  });
  const auto missingSideBits = [&] {
    decoded.interrupt = InterruptInput{at};
    decoded.missingSideBits = !didLogMissingSideBits_;
    didLogMissingSideBits_ = true;
    return decoded;
  };
  if (sidedSetShares ? !trusted : bound && !trusted) return missingSideBits();
  if (!bound) {
    decoded.interrupt = InterruptInput{at};
    return decoded;
  }
  if ((flags & row->bit) == 0) {
    std::erase(pressedModifiers_, key);
    decoded.key = event(key, KeyPhase::up, at);
    return decoded;
  }
  if (suppressDown) {
    decoded.interrupt = InterruptInput{at};
    return decoded;
  }
  const bool otherWasDown =
      lastModifierDown_ && std::none_of(modifierKeys_.begin(), modifierKeys_.end(), [&](const TriggerKeyID& candidate) {
        return candidate.matches(*lastModifierDown_) && candidate.matches(key);
      });
  const bool othersPressed =
      std::any_of(pressedModifiers_.begin(), pressedModifiers_.end(), [&](const TriggerKeyID& held) { return held != key; });
  if (!contains(pressedModifiers_, key)) pressedModifiers_.push_back(key);
  lastModifierDown_ = key;
  if (otherWasDown || othersPressed) decoded.interrupt = InterruptInput{at};
  decoded.key = event(key, KeyPhase::down, at);
  return decoded;
}

void ModifierEventDecoder::resync(std::uint64_t flags) {
  previousFlags_ = flags;
  fnHeld_ = (flags & Flags::function) != 0;
  matchingSets_ = matchingNow(flags);
  setPresses_.clear();
  pressedModifiers_.clear();
  lastModifierDown_.reset();
}

void ModifierEventDecoder::resumeHeldPresses(const std::vector<TriggerPress>& presses) {
  for (const auto& press : presses) {
    const KeyCombo combo = KeyComboText::shortcutCombo(press.key);
    if (serves(press.key) && combo.keyCode) pressedKeys_.insert_or_assign(*combo.keyCode, press.key);
    if (contains(modifierSets_, press.key)) {
      if (!contains(matchingSets_, press.key)) matchingSets_.push_back(press.key);
      setPresses_.insert_or_assign(press.key, press);
    }
  }
}

void ModifierEventDecoder::forgetHeldPress(const TriggerPress& press) {
  if (press.key.kind() == TriggerKeyID::Kind::modifier) {
    std::erase(pressedModifiers_, press.key);
    if (lastModifierDown_ == press.key) lastModifierDown_.reset();
    return;
  }
  const auto held = setPresses_.find(press.key);
  if (held == setPresses_.end() || press.at < held->second.at) return;
  setPresses_.erase(held);
  std::erase(matchingSets_, press.key);
}

}  // namespace zandurex
