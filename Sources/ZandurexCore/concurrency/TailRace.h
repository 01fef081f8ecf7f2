#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "concurrency/DetachedTask.h"
#include "concurrency/FirstAnswer.h"
#include "concurrency/KolviMutex.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// Waits a bounded time for work whose result is welcome but not essential:
// whichever of the operation and the time limit answers first wins. A caller
// that is cancelled while it waits gives the operation one last grace.
class TailRace {
 public:
  TailRace() = delete;

  static constexpr std::chrono::milliseconds cancellationGrace{3000};

  // The operation's value when it answered first; nothing when the limit (or,
  // after the caller's token was stopped, the grace) ran out first. A sleep
  // that ends early (false) answers nothing at all. Blocks the calling thread;
  // the operation and the timers run on tasks of their own and the loser is
  // asked to stop, never waited for.
  template <class T>
  static std::optional<T> first(std::chrono::milliseconds within, SleepFunction sleep,
                                std::function<T(std::stop_token)> operation, std::stop_token caller = {}) {
    auto race = std::make_shared<Race<T>>();
    startDetachedTask(race->operation.get_token(), [race, operation = std::move(operation)](std::stop_token stop) {
      race->answer.offer(operation(stop));
    });
    startDetachedTask(race->timer.get_token(), [race, sleep, within](std::stop_token stop) {
      if (sleep(within, stop)) race->answer.offer(std::nullopt);
    });
    std::optional<T> value;
    {
      const std::stop_callback onCancel(caller, [race, sleep] { Race<T>::startGrace(race, sleep); });
      value = race->answer.wait();
    }  // a cancellation handler still running has finished here
    race->stopAll();
    return value;
  }

 private:
  template <class T>
  struct Race {
    FirstAnswer<T> answer;
    std::stop_source operation;
    std::stop_source timer;
    KolviMutex<std::optional<std::stop_source>> grace;

    // The operation, though asked to stop, may still answer within the grace.
    static void startGrace(const std::shared_ptr<Race>& race, const SleepFunction& sleep) {
      race->operation.request_stop();
      race->timer.request_stop();
      std::stop_source stopGrace;
      race->grace.withLock([&](auto& slot) { slot = stopGrace; });
      startDetachedTask(stopGrace.get_token(), [race, sleep](std::stop_token stop) {
        if (sleep(cancellationGrace, stop)) race->answer.offer(std::nullopt);
      });
    }

    void stopAll() {
      operation.request_stop();
      timer.request_stop();
      grace.withLock([](auto& slot) {
        if (slot) slot->request_stop();
      });
    }
  };
};

}  // namespace zandurex
