#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "audio/AudioSystem.h"
#include "audio/InputDeviceInfo.h"
#include "concurrency/KolviMutex.h"
#include "concurrency/MainQueue.h"
#include "concurrency/SerialExecutor.h"
#include "system/SystemFailure.h"

namespace zandurex {

// Remembers which device the stored dictation microphone choice resolves to,
// so that a dictation start costs no device enumeration; refreshed in the
// background at launch, after the user picks another device and whenever the
// devices or the default input change.
//
// Threads: lookups, forget, warm and withMicrophone from any thread (the
// resolution runs outside the lock); start and the change handling on the
// main queue; warm-ups on a background worker of the cache.
class DictationMicrophoneCache {
 public:
  struct Found {
    std::optional<std::string> choice;  // the normalised choice; never empty text
    std::string uid;
    std::uint32_t deviceID = 0;
    bool operator==(const Found&) const = default;
  };

  // Resolves a normalised choice; throws what the open would (SystemFailure).
  using Find = std::function<Found(const std::optional<std::string>& choice)>;
  // Reads the stored choice; main thread only.
  using ChoiceReader = std::function<std::optional<std::string>()>;

  // The system must outlive the cache.
  DictationMicrophoneCache(AudioSystem& system, MainQueue& mainQueue, Find find);
  ~DictationMicrophoneCache();

  // The real resolution: the choice when it is present, else the default
  // input device; failures as AudioBoundary maps an input device's.
  static Find liveFind(AudioSystem& system);

  // Drops the remembered resolution; a resolution under way is not kept.
  void forget();

  // Resolves the choice in the background and journals how long it took.
  void warm(const std::optional<std::string>& choice);

  // Main thread, once: warms the cache for the current choice and installs
  // the device-change watch. Later calls do nothing.
  void start(ChoiceReader readChoice);

  // Runs body with the resolution of the choice. When a remembered device
  // fails to open for a reason other than permission or busy, it is forgotten,
  // resolved again and the body runs once more; that result is final.
  template <class Body>
  auto withMicrophone(const std::optional<std::string>& choice, Body&& body)
      -> decltype(body(std::declval<const Found&>()));

  // The device dictation would use for the choice, or the default input
  // device when the choice does not resolve. Never fails.
  InputDeviceInfo deviceInfo(const std::optional<std::string>& choice,
                             const std::string& unknownName);

 private:
  struct State {
    std::optional<Found> found;
    std::int64_t generation = 0;
  };
  struct Lookup {
    Found found;
    bool wasRemembered = false;
  };

  Lookup lookup(const std::optional<std::string>& choice);
  void search(const std::optional<std::string>& choice);
  static bool retriesAfter(std::exception_ptr error);
  static void noteRetry(std::exception_ptr error);

  AudioSystem& system_;
  MainQueue& mainQueue_;
  Find find_;
  KolviMutex<State> state_;
  KolviMutex<bool> started_{false};
  KolviMutex<std::unique_ptr<AudioSubscription>> watch_;
  SerialExecutor background_;  // last: its tasks use the members above
};

template <class Body>
auto DictationMicrophoneCache::withMicrophone(const std::optional<std::string>& choice,
                                              Body&& body)
    -> decltype(body(std::declval<const Found&>())) {
  const Lookup first = lookup(choice);
  try {
    return body(first.found);
  } catch (...) {
    const auto error = std::current_exception();
    if (!first.wasRemembered || !retriesAfter(error)) throw;
    noteRetry(error);
  }
  forget();
  return body(lookup(choice).found);
}

}  // namespace zandurex
