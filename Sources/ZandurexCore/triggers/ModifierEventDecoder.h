#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "settings/values/KeyCombo.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {

// Turns the raw keyboard state of a listen-only tap into timed trigger
// inputs: which side of which modifier went down or up, when modifier sets
// are pressed and released, what interrupts a held modifier, and how state
// is rebuilt after lost events. Flags are PhysicalModifierFlags words. A
// plain value; its owner serialises calls.
class ModifierEventDecoder {
 public:
  struct Decoded {
    std::optional<TriggerInput> interrupt;
    std::optional<KeyEvent> key;
    std::optional<KeyEvent> followingKey;
    std::vector<KeyEvent> setReleases;
    std::vector<KeyEvent> setPresses;
    bool missingSideBits = false;  // asks for the warning, once per decoder
  };

  ModifierEventDecoder(const std::vector<TriggerKeyID>& keys, std::uint64_t flags);

  // Whether a listening tap serves the key: modifiers of every kind, fn and
  // Caps Lock combinations, and allowed bare keys without a character.
  static bool serves(const TriggerKeyID& key);

  // A modifier key (or Caps Lock) changed the flags.
  Decoded decodeFlagsChanged(std::uint32_t keyCode, std::uint64_t flags, double at);
  // Any other key; nothing for the release of a key no trigger follows.
  std::optional<Decoded> decodeKey(bool down, std::uint32_t keyCode, std::uint64_t flags, bool isRepeat, double at);
  // A click or scroll.
  static Decoded pointer(double at);

  void resync(std::uint64_t flags);
  void resumeHeldPresses(const std::vector<TriggerPress>& presses);
  void forgetHeldPress(const TriggerPress& press);

 private:
  Decoded decodeModifier(std::uint32_t keyCode, std::uint64_t flags, double at, bool suppressDown);
  std::vector<TriggerKeyID> matchingNow(std::uint64_t flags) const;
  std::optional<TriggerKeyID> listeningKey(std::uint32_t keyCode, std::uint64_t flags) const;
  static bool contains(const std::vector<TriggerKeyID>& keys, const TriggerKeyID& key);

  std::vector<TriggerKeyID> modifierKeys_;
  std::vector<TriggerKeyID> modifierSets_;
  std::vector<KeyCombo> listeningKeys_;
  std::uint64_t previousFlags_ = 0;
  bool fnHeld_ = false;
  std::vector<TriggerKeyID> matchingSets_;
  std::unordered_map<TriggerKeyID, TriggerPress> setPresses_;
  std::vector<TriggerKeyID> pressedModifiers_;
  std::optional<TriggerKeyID> lastModifierDown_;
  std::unordered_map<std::uint32_t, TriggerKeyID> pressedKeys_;
  bool didLogMissingSideBits_ = false;
};

}  // namespace zandurex
