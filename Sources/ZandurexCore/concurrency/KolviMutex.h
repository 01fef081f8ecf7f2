#pragma once

#include <mutex>
#include <utility>

namespace zandurex {

// A value reachable only while its lock is held. The lock is not recursive:
// the body must not call withLock on the same box, nor wait for other threads.
template <class T>
class KolviMutex {
 public:
  explicit KolviMutex(T initial = T{}) : value_(std::move(initial)) {}

  KolviMutex(const KolviMutex&) = delete;
  KolviMutex& operator=(const KolviMutex&) = delete;

  // Runs body(value) under the lock; an exception from the body leaves the
  // box unlocked and passes to the caller unchanged.
  template <class Body>
  decltype(auto) withLock(Body&& body) {
    std::lock_guard guard(mutex_);
    return body(value_);
  }

  template <class Body>
  decltype(auto) withLock(Body&& body) const {
    std::lock_guard guard(mutex_);
    return body(value_);
  }

 private:
  mutable std::mutex mutex_;
  T value_;
};

}  // namespace zandurex
