#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>

#include "concurrency/KolviMutex.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// Lets one task at a time into a service that must not be entered twice at
// once. Waiters are granted strictly in arrival order: the turn passes from
// the releasing holder straight to the first waiter. An optional hold cap takes
// the turn away from a holder that keeps it too long.
//
// Thread-safe: every member may be called from any thread. Made only as a
// shared_ptr, because hold-cap tasks refer to it weakly.
class ServiceTurnstile : public std::enable_shared_from_this<ServiceTurnstile> {
 public:
  // Proof of a granted turn; valid until released or taken away by the cap.
  struct Ticket {
    std::uint64_t id;
    friend bool operator==(const Ticket&, const Ticket&) = default;
  };

  static std::shared_ptr<ServiceTurnstile> create(std::optional<std::chrono::milliseconds> holdCap,
                                                  SleepFunction sleep);

  // The one turnstile of the system's on-device language model: no cap.
  static const std::shared_ptr<ServiceTurnstile>& appleLanguageModel();

  // Waits in line for the turn. Nothing when the token is stopped before the
  // turn is granted (the waiter then leaves the queue); a token stopped after
  // the grant still gets its ticket, which must be released.
  std::optional<Ticket> acquire(std::stop_token stop);
  // The turn when it is free; never waits, never queues.
  std::optional<Ticket> tryAcquire();
  // Ends the hold of this ticket; a ticket that no longer holds the turn
  // (released, capped, stale) changes nothing.
  void release(Ticket ticket);

  std::size_t waitingCount() const;

 private:
  struct Waiter {
    std::uint64_t id;
    std::shared_ptr<std::promise<bool>> granted;  // false: left the queue on cancellation
  };

  struct State {
    std::optional<std::uint64_t> holderId;
    std::deque<Waiter> waiters;
    std::map<std::uint64_t, std::stop_source> capTasks;
  };

  ServiceTurnstile(std::optional<std::chrono::milliseconds> holdCap, SleepFunction sleep);

  void grantHold(State& state, std::uint64_t id);
  void finishHold(std::uint64_t id);
  void dropWaiter(std::uint64_t id);

  const std::optional<std::chrono::milliseconds> holdCap_;
  const SleepFunction sleep_;
  KolviMutex<State> state_;
};

}  // namespace zandurex
