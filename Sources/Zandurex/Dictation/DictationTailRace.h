#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "concurrency/MainQueue.h"
#include "concurrency/TailRace.h"

namespace zandurex {

// The main thread's form of TailRace: the operation runs against a time
// limit on the main queue, and whichever answers first wins; the loser is
// asked to stop. When the caller's token stops, the operation is asked to
// stop too and may still answer within TailRace::cancellationGrace. `done`
// runs exactly once on the main thread; nothing here blocks.
class DictationTailRace {
 public:
  template <class T>
  using Operation = std::function<void(std::stop_token, std::function<void(T)>)>;

  template <class T>
  static void first(MainQueue& queue, std::chrono::milliseconds within, std::stop_token caller, Operation<T> operation,
                    std::function<void(std::optional<T>)> done) {
    auto race = std::make_shared<Race<T>>(queue, std::move(done));
    race->limit = queue.after(within, [race] { race->answer(std::nullopt); });
    std::weak_ptr<Race<T>> weak = race;
    race->onCaller = std::make_unique<std::stop_callback<std::function<void()>>>(
        std::move(caller), std::function<void()>([weak, &queue] {
          queue.post([weak] {
            if (const auto alive = weak.lock()) alive->startGrace();
          });
        }));
    operation(race->work.get_token(), [race](T value) { race->answer(std::move(value)); });
  }

 private:
  template <class T>
  struct Race : std::enable_shared_from_this<Race<T>> {
    Race(MainQueue& queue, std::function<void(std::optional<T>)> done) : queue(queue), done(std::move(done)) {}

    void answer(std::optional<T> value) {
      if (!done) return;
      queue.cancel(limit);
      if (grace) queue.cancel(*grace);
      work.request_stop();
      std::exchange(done, nullptr)(std::move(value));
    }

    void startGrace() {
      if (!done || grace) return;
      queue.cancel(limit);
      work.request_stop();
      grace = queue.after(TailRace::cancellationGrace, [self = this->shared_from_this()] { self->answer(std::nullopt); });
    }

    MainQueue& queue;
    std::function<void(std::optional<T>)> done;
    std::stop_source work;
    TimerId limit{};
    std::optional<TimerId> grace;
    std::unique_ptr<std::stop_callback<std::function<void()>>> onCaller;
  };
};

}  // namespace zandurex
