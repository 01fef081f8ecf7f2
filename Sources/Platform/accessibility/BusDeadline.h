#pragma once

#include <optional>

namespace zandurex {

// Bounds the bus calls made while it lives by the time left until a
// deadline (seconds of the boot clock, Clocks::bootSeconds); the bus's usual
// 0.5 s comes back at its end. Without a deadline nothing changes. The bound
// holds for every bus call of the process: only on the accessibility queue.
class BusDeadline {
 public:
  explicit BusDeadline(std::optional<double> deadline);
  ~BusDeadline();

  BusDeadline(const BusDeadline&) = delete;
  BusDeadline& operator=(const BusDeadline&) = delete;

  // False once the deadline has passed: the caller gives up at once.
  bool open() const { return open_; }

 private:
  bool open_ = true;
  bool bounded_ = false;
};

}  // namespace zandurex
