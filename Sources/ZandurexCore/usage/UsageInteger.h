#pragma once

#include <cstdint>

namespace zandurex {

// The whole-number form of every figure that leaves the machine in a usage
// event, by the core's rule.
class UsageInteger {
 public:
  UsageInteger() = delete;

  struct Limits {
    std::int64_t maximum = 999'999'999;
    double minimumSpeechSeconds = 0.1;
  };

  // A positive finite value rounded half away from zero and capped at
  // maximum(); every other value 0 (also when the core refuses).
  static std::int64_t from(double value);
  static std::int64_t maximum() { return limits().maximum; }
  // The core's limits, read once per process; the values above if it gives none.
  static const Limits& limits();
};

}  // namespace zandurex
