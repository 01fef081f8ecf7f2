#include "sound/DictationSoundPlayer.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "logging/SystemLog.h"

namespace zandurex {

namespace {

// Runs the waiting caller's continuation once, whichever comes first.
struct FinishWaiter {
  std::function<void()> done;
  std::optional<TimerId> deadline;
  void finish(MainQueue& queue) {
    if (!done) return;
    if (deadline) queue.cancel(*deadline);
    std::exchange(done, nullptr)();
  }
};

}  // namespace

void DictationSoundPlayer::preload(std::span<const DictationSound> sounds) {
  for (const DictationSound sound : sounds) duration(sound);
}

std::optional<double> DictationSoundPlayer::duration(DictationSound sound) {
  const auto file = soundFileName(sound);
  if (!file) return std::nullopt;
  return output_->load(std::string(*file));
}

bool DictationSoundPlayer::start(DictationSound sound, float volume) {
  return startLoaded(sound, volume, [] {});
}

bool DictationSoundPlayer::startLoaded(DictationSound sound, float volume, std::function<void()> finished) {
  if (!duration(sound)) return false;
  if (output_->play(std::string(*soundFileName(sound)), volume, std::move(finished))) return true;
  SystemLog::write("sound", LogLevel::warning,
                   "звук " + std::string(rawValue(sound)) + ": система отказалась его играть");
  return false;
}

void DictationSoundPlayer::playAndWait(DictationSound sound, float volume, std::stop_token caller,
                                       std::function<void()> done) {
  const auto seconds = duration(sound);
  if (caller.stop_requested() || !seconds) {
    queue_.post(std::move(done));
    return;
  }
  auto waiter = std::make_shared<FinishWaiter>(FinishWaiter{std::move(done), std::nullopt});
  MainQueue& queue = queue_;
  const bool started =
      startLoaded(sound, volume, [&queue, waiter] { queue.post([&queue, waiter] { waiter->finish(queue); }); });
  if (!started) {
    queue_.post([&queue, waiter] { waiter->finish(queue); });
    return;
  }
  const auto slack = std::chrono::milliseconds(static_cast<long long>(std::ceil(*seconds * 1000))) + kWaitSlack;
  waiter->deadline = queue_.after(slack, [&queue, waiter] {
    waiter->deadline.reset();
    waiter->finish(queue);
  });
}

}  // namespace zandurex
