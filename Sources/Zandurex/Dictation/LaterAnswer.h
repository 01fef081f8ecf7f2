#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zandurex {

// An answer that a lookup gives later, for whoever asks before or after it
// came. "No value" is an answer too. Main thread only.
template <class T>
class LaterAnswer {
 public:
  // The first answer counts; later ones are dropped.
  void answer(std::optional<T> value) {
    if (answered_) return;
    answered_ = true;
    value_ = std::move(value);
    for (auto& waiter : std::exchange(waiters_, {})) waiter(value_);
  }

  // Runs at once when answered, else when the answer comes.
  void then(std::function<void(const std::optional<T>&)> waiter) {
    if (answered_) return waiter(value_);
    waiters_.push_back(std::move(waiter));
  }

  bool answered() const { return answered_; }

 private:
  bool answered_ = false;
  std::optional<T> value_;
  std::vector<std::function<void(const std::optional<T>&)>> waiters_;
};

}  // namespace zandurex
