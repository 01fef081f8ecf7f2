#include "App/FinalUsageFlush.h"

#include <algorithm>

namespace zandurex {

bool FinalUsageFlush::run(UsageReporter& reporter, std::chrono::milliseconds bound, const Pump& pump) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + bound;
  reporter.closeWindow();
  const int failuresBefore = reporter.failedAttempts();
  reporter.flush();
  // The send has ended when the queue is empty or the attempt counted a failure.
  const auto ended = [&] { return reporter.queue().empty() || reporter.failedAttempts() != failuresBefore; };
  while (!ended()) {
    const auto now = Clock::now();
    if (now >= deadline) return false;
    pump(std::min(std::chrono::ceil<std::chrono::milliseconds>(deadline - now), std::chrono::milliseconds(20)));
  }
  return true;
}

}  // namespace zandurex
