#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "settings/values/KeyCombo.h"

namespace zandurex {

// The key, focus and typing signals the keyboard taps share with the voice
// submit gesture. One object, read and written from tap threads and the main
// thread: flags are atomics, sets sit behind their own locks.
class SpaceVoiceSignals {
 public:
  explicit SpaceVoiceSignals(std::function<void()> onTyping = {});

  std::atomic<bool> activeTapAvailable{false};
  std::atomic<bool> secureInput{false};
  std::atomic<bool> suspended{false};  // a shortcut is being recorded
  std::atomic<bool> sendOfferOpen{false};
  std::atomic<std::uint64_t> focus{0};         // raised whenever the keyboard focus changes
  std::atomic<std::uint64_t> cacheChanges{0};  // changes that make the cached field context stale
  std::atomic<std::uint64_t> contextInput{0};  // the input counter at the last field-context read
  KolviMutex<std::set<std::uint32_t>> dictationKeysDown;
  KolviMutex<std::vector<KeyCombo>> registeredDictationCombos;
  KolviMutex<std::optional<KeyCombo>> listeningSendKey;
  const std::function<void()> onTyping;

  // Keeps the set of held dictation keys and answers whether this key
  // belongs to a dictation combination held through the hot-key service.
  bool isDictationKey(bool down, std::uint32_t keyCode, HoverModifiers modifiers, bool isRepeat);
  bool isListeningSendKey(std::uint32_t keyCode, HoverModifiers modifiers);
  // A keystroke at `nanoseconds` of uptime; raises the input counter.
  void record(std::uint64_t nanoseconds, bool changesField);
  // A Space typed again for the user counts as typing into the field.
  void recordReplayedSpace();
  void invalidateFocus();

 private:
  std::atomic<std::uint64_t> inputs_{0};
  std::atomic<std::uint64_t> lastInputAt_{0};
  std::atomic<std::uint64_t> lastFieldKeyAt_{0};
};

}  // namespace zandurex
