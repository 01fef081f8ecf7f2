#pragma once

#include <chrono>
#include <functional>

#include "usage/UsageReporter.h"

namespace zandurex {

// The quit's last usage send. The reporter answers on the main thread, which
// the quit holds, so the wait turns the event loop itself (`pump` runs the
// pending main-thread work for at most the given time) until the send has
// ended or `bound` has passed. True when the send ended in time; a later
// answer finds the reporter gone and does nothing.
struct FinalUsageFlush {
  using Pump = std::function<void(std::chrono::milliseconds)>;

  static bool run(UsageReporter& reporter, std::chrono::milliseconds bound, const Pump& pump);
};

}  // namespace zandurex
