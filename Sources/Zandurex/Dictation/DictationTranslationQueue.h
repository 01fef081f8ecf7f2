#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "concurrency/MainQueue.h"

namespace zandurex {

// Lets one translation run at a time; the others wait their turn in the
// order they asked. A waiter whose token is stopped leaves the line at once
// and hears `cancelled`, without disturbing the one that runs. Main thread;
// the queue must outlive its waiters' answers (the controller owns it).
class DictationTranslationQueue {
 public:
  // The work of one turn; it calls `finished` exactly once when it is done.
  using Turn = std::function<void(std::function<void()> finished)>;

  explicit DictationTranslationQueue(MainQueue& queue) : queue_(queue) {}

  void enqueue(std::stop_token stop, Turn turn, std::function<void()> cancelled);

  // A turn is running.
  bool inFlight() const { return inFlight_; }
  std::size_t waiting() const { return waiting_.size(); }

 private:
  struct Waiter {
    std::uint64_t id;
    std::stop_token stop;
    Turn turn;
    std::function<void()> cancelled;
    std::unique_ptr<std::stop_callback<std::function<void()>>> onStop;
  };

  void startNext();
  void leave(std::uint64_t id);

  MainQueue& queue_;
  bool inFlight_ = false;
  std::uint64_t nextID_ = 1;
  std::deque<Waiter> waiting_;
  // Stop callbacks may fire on any thread; they reach the queue through
  // this weak owner on the main thread.
  std::shared_ptr<DictationTranslationQueue*> self_ = std::make_shared<DictationTranslationQueue*>(this);
};

}  // namespace zandurex
