#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "audio/OutputVolumeControlling.h"
#include "concurrency/MainQueue.h"

namespace zandurex {

// What the dictation capture holds to lower the output while the user speaks.
class PlaybackFading {
 public:
  virtual ~PlaybackFading() = default;
  // Lowers the output to the attenuation; done runs when the ramp ended, was
  // superseded or could not start.
  virtual void fade(std::int64_t attenuationPercent, std::function<void()> done = {}) = 0;
  // Starts the ramp back to the saved volume and returns at once.
  virtual void restore() = 0;
};

// Fades the system output down while dictating and back afterwards, in short
// ramps (10 steps of 25 ms), always relative to the volume the device had
// when the first fade of a session began. That volume is saved outside the
// process before the output is lowered and forgotten when it is restored, so
// a run that dies mid-dictation is mended at the next launch.
//
// Main thread only: ramps are steps on the main queue; a later ramp, restore
// or restoreImmediately supersedes the running one at its next step.
class SystemAudioFader final : public PlaybackFading {
 public:
  SystemAudioFader(OutputVolumeControlling& output, SavedOutputVolume& saved, MainQueue& queue,
                   std::int64_t stepCount = 10,
                   std::chrono::milliseconds stepDuration = std::chrono::milliseconds(25));
  ~SystemAudioFader() override;

  SystemAudioFader(const SystemAudioFader&) = delete;
  SystemAudioFader& operator=(const SystemAudioFader&) = delete;

  void fade(std::int64_t attenuationPercent, std::function<void()> done = {}) override;
  void restore() override;

  // Puts the saved volume back at once (at termination).
  void restoreImmediately();

  // At launch: puts back a volume a previous run lowered and never restored.
  // Answers whether there was one.
  bool restoreAfterPreviousRun();

  bool inSession() const { return active_.has_value(); }
  std::optional<float> savedVolume() const {
    return active_ ? std::optional(active_->originalVolume) : std::nullopt;
  }

 private:
  struct ActiveFade {
    OutputVolumeTarget target;
    float originalVolume;
  };
  // The restoring ramp's task: cancelled, it stops at its next step.
  struct Task {
    bool cancelled = false;
  };
  struct Ramp;

  void startRamp(float to, bool clearsSession, std::shared_ptr<Task> task,
                 std::function<void()> done);
  void step(const std::shared_ptr<Ramp>& ramp);
  void schedule(std::chrono::milliseconds delay, std::function<void()> work);
  void endSession();
  void cancelFadeTask();

  OutputVolumeControlling& output_;
  SavedOutputVolume& saved_;
  MainQueue& queue_;
  std::int64_t stepCount_;
  std::chrono::milliseconds stepDuration_;
  std::optional<ActiveFade> active_;
  std::shared_ptr<Task> fadeTask_;
  std::int64_t generation_ = 0;
  std::set<TimerId> pending_;
};

}  // namespace zandurex
