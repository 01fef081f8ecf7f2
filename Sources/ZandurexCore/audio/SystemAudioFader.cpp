#include "audio/SystemAudioFader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "audio/AudioFadeRules.h"
#include "audio/AudioJournal.h"

namespace zandurex {

// One ramp: absolute volumes computed at its start, written one per step.
struct SystemAudioFader::Ramp {
  OutputVolumeTarget target;
  std::vector<float> steps;
  std::size_t next = 0;
  bool clearsSession = false;
  std::int64_t generation = 0;
  std::shared_ptr<Task> task;  // the restoring task; none for a lowering ramp
  std::function<void()> done;

  void finish() {
    if (done) std::exchange(done, nullptr)();
  }
};

SystemAudioFader::SystemAudioFader(OutputVolumeControlling& output, SavedOutputVolume& saved,
                                   MainQueue& queue, std::int64_t stepCount,
                                   std::chrono::milliseconds stepDuration)
    : output_(output),
      saved_(saved),
      queue_(queue),
      stepCount_(stepCount),
      stepDuration_(stepDuration) {}

SystemAudioFader::~SystemAudioFader() {
  for (const TimerId timer : pending_) queue_.cancel(timer);
}

void SystemAudioFader::fade(std::int64_t attenuationPercent, std::function<void()> done) {
  cancelFadeTask();
  if (!active_) {
    const auto target = output_.defaultOutputTarget();
    const auto volume = target ? output_.volume(*target) : std::nullopt;
    // The volume is saved before it is lowered; unsaved, it is not lowered.
    if (!volume || !saved_.save({*target, *volume})) {
      if (done) done();
      return;
    }
    active_ = ActiveFade{*target, *volume};
  }
  const float to = AudioFadeRules::attenuatedVolume(active_->originalVolume, attenuationPercent);
  startRamp(to, false, nullptr, std::move(done));
}

void SystemAudioFader::restore() {
  if (!active_) return;
  cancelFadeTask();
  auto task = std::make_shared<Task>();
  fadeTask_ = task;
  // The way back starts as a task of its own, on the main queue's next turn.
  schedule(std::chrono::milliseconds(0), [this, task] {
    if (task->cancelled || !active_) return;
    startRamp(active_->originalVolume, true, task, {});
  });
}

void SystemAudioFader::restoreImmediately() {
  cancelFadeTask();
  ++generation_;
  if (active_) {
    output_.setVolume(std::clamp(active_->originalVolume, 0.0f, 1.0f), active_->target);
    endSession();
  }
  fadeTask_.reset();
}

bool SystemAudioFader::restoreAfterPreviousRun() {
  const auto record = saved_.load();
  if (!record) return false;
  const bool restored = output_.setVolume(record->volume, record->target);
  saved_.clear();
  AudioJournal::log(restored ? "приглушение: громкость вывода, не возвращённая прошлым запуском, "
                               "возвращена"
                             : "приглушение: громкость вывода прошлого запуска вернуть не вышло");
  return true;
}

void SystemAudioFader::startRamp(float to, bool clearsSession, std::shared_ptr<Task> task,
                                 std::function<void()> done) {
  auto ramp = std::make_shared<Ramp>();
  ramp->target = active_->target;
  ramp->clearsSession = clearsSession;
  ramp->task = std::move(task);
  ramp->done = std::move(done);
  if (ramp->task && ramp->task->cancelled) return ramp->finish();

  const auto current = output_.volume(ramp->target);
  if (!current) {
    if (clearsSession) endSession();
    return ramp->finish();
  }
  ramp->generation = ++generation_;
  ramp->steps = AudioFadeRules::fadeSteps(*current, to, stepCount_);
  if (ramp->steps.empty()) {
    if (clearsSession) endSession();
    return ramp->finish();
  }
  schedule(stepDuration_, [this, ramp] { step(ramp); });
}

void SystemAudioFader::step(const std::shared_ptr<Ramp>& ramp) {
  // Superseded or cancelled: stop here and leave the session open.
  if ((ramp->task && ramp->task->cancelled) || generation_ != ramp->generation) {
    return ramp->finish();
  }
  const bool accepted = output_.setVolume(ramp->steps[ramp->next], ramp->target);
  if (!accepted || ++ramp->next == ramp->steps.size()) {
    if (ramp->clearsSession) endSession();
    return ramp->finish();
  }
  schedule(stepDuration_, [this, ramp] { step(ramp); });
}

void SystemAudioFader::schedule(std::chrono::milliseconds delay, std::function<void()> work) {
  auto timer = std::make_shared<TimerId>();
  *timer = queue_.after(delay, [this, timer, work = std::move(work)] {
    pending_.erase(*timer);
    work();
  });
  pending_.insert(*timer);
}

void SystemAudioFader::endSession() {
  active_.reset();
  fadeTask_.reset();
  saved_.clear();
}

void SystemAudioFader::cancelFadeTask() {
  if (fadeTask_) fadeTask_->cancelled = true;
}

}  // namespace zandurex
