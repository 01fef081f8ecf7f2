#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "concurrency/Deadline.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// Lets one model call of a judge or scorer run at a time: a second caller is
// turned away at once, never queued. Copies share one gate; any thread.
class ModelGate {
 public:
  // The right to make the one call. The gate opens again when the passage is
  // released or destroyed, whichever comes first.
  class Passage {
   public:
    explicit Passage(std::shared_ptr<std::atomic<bool>> busy) : busy_(std::move(busy)) {}
    Passage(Passage&& other) noexcept = default;
    Passage& operator=(Passage&&) = delete;
    Passage(const Passage&) = delete;
    ~Passage() { release(); }

    void release() {
      if (const auto busy = std::exchange(busy_, nullptr)) *busy = false;
    }

   private:
    std::shared_ptr<std::atomic<bool>> busy_;
  };

  // Closes the gate and hands out its passage; nothing while it is closed.
  std::optional<Passage> enter() const {
    if (busy_->exchange(true)) return std::nullopt;
    return std::optional<Passage>(std::in_place, busy_);
  }

 private:
  std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
};

// Races one model call against the limit on a task of its own and blocks
// until the race is decided. Nothing when the limit passed or the caller was
// stopped first; otherwise the call's answer, empty when the call threw. The
// passage goes with the call: it is released when the call returns, even
// long after the limit, or, when the call never started, once it cannot.
template <class T>
std::optional<std::optional<T>> raceModelCall(ModelGate::Passage passage, std::chrono::milliseconds limit,
                                              const SleepFunction& sleep, std::function<T()> call,
                                              std::stop_token caller) {
  auto held = std::make_shared<ModelGate::Passage>(std::move(passage));
  return withDeadline<std::optional<T>>(
      limit, sleep,
      [held, call = std::move(call)](std::stop_token) {
        std::optional<T> answer;
        try {
          answer = call();
        } catch (...) {
          // A failed model call is an answer of its own: no value.
        }
        held->release();
        return answer;
      },
      caller);
}

}  // namespace zandurex
