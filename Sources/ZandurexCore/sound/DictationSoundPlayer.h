#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stop_token>

#include "concurrency/MainQueue.h"
#include "sound/DictationSound.h"
#include "sound/SoundOutput.h"

namespace zandurex {

// Plays the start and stop sounds, and lets a caller wait for one.
// Main thread only.
class DictationSoundPlayer {
 public:
  // A waiter whose finish notice never comes is released this long after
  // the sound's nominal duration.
  static constexpr std::chrono::milliseconds kWaitSlack{1000};

  DictationSoundPlayer(MainQueue& queue, std::shared_ptr<SoundOutput> output)
      : queue_(queue), output_(std::move(output)) {}

  void preload(std::span<const DictationSound> sounds);
  // Starts the sound; false for silence, a missing sound or a refusal.
  bool start(DictationSound sound, float volume);
  // Starts the sound and runs done once on the main thread: when it has
  // played, at the latest its duration plus one second after the start,
  // and at once when nothing plays or the caller was already cancelled.
  void playAndWait(DictationSound sound, float volume, std::stop_token caller, std::function<void()> done);

 private:
  std::optional<double> duration(DictationSound sound);
  bool startLoaded(DictationSound sound, float volume, std::function<void()> finished);

  MainQueue& queue_;
  std::shared_ptr<SoundOutput> output_;
};

}  // namespace zandurex
