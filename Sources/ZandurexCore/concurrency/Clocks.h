#pragma once

namespace zandurex {

// Readings of the system clocks in seconds.
class Clocks {
 public:
  Clocks() = delete;

  // For durations; stops while the machine sleeps.
  static double monotonicSeconds();
  // For durations that must include sleep.
  static double bootSeconds();
  // Seconds since 1970-01-01 UTC; only where a date is stored.
  static double wallSeconds();
};

}  // namespace zandurex
