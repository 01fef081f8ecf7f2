#include "triggers/SpaceVoiceSignals.h"

#include <algorithm>
#include <chrono>


namespace zandurex {

namespace {

constexpr std::int64_t modifierBits = HoverModifiers::command | HoverModifiers::option | HoverModifiers::control |
                                      HoverModifiers::shift | HoverModifiers::function;

bool sameModifiers(HoverModifiers lhs, HoverModifiers rhs) {
  return (lhs.rawValue & modifierBits) == (rhs.rawValue & modifierBits);
}

std::uint64_t uptimeNanoseconds() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

}  // namespace

SpaceVoiceSignals::SpaceVoiceSignals(std::function<void()> onTyping) : onTyping(std::move(onTyping)) {}

bool SpaceVoiceSignals::isDictationKey(bool down, std::uint32_t keyCode, HoverModifiers modifiers, bool isRepeat) {
  const auto combos = registeredDictationCombos.withLock([](const std::vector<KeyCombo>& held) { return held; });
  return dictationKeysDown.withLock([&](std::set<std::uint32_t>& held) {
    if (!down) return held.erase(keyCode) > 0;
    if (!isRepeat) held.erase(keyCode);
    if (held.contains(keyCode)) return true;
    const bool registered = std::any_of(combos.begin(), combos.end(), [&](const KeyCombo& combo) {
      return combo.keyCode == keyCode && sameModifiers(combo.modifiers, modifiers);
    });
    if (registered) held.insert(keyCode);
    return registered;
  });
}

bool SpaceVoiceSignals::isListeningSendKey(std::uint32_t keyCode, HoverModifiers modifiers) {
  return listeningSendKey.withLock([&](const std::optional<KeyCombo>& send) {
    return send && send->keyCode == keyCode && sameModifiers(send->modifiers, modifiers);
  });
}

void SpaceVoiceSignals::record(std::uint64_t nanoseconds, bool changesField) {
  lastInputAt_.store(nanoseconds, std::memory_order_release);
  if (changesField) lastFieldKeyAt_.store(nanoseconds, std::memory_order_release);
  inputs_.fetch_add(1, std::memory_order_acq_rel);
}

void SpaceVoiceSignals::recordReplayedSpace() {
  record(uptimeNanoseconds(), true);
  if (sendOfferOpen.load(std::memory_order_acquire) && onTyping) onTyping();
}

void SpaceVoiceSignals::invalidateFocus() { focus.fetch_add(1, std::memory_order_acq_rel); }

}  // namespace zandurex
