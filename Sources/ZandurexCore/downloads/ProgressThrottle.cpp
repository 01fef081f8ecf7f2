#include "downloads/ProgressThrottle.h"

#include <memory>
#include <mutex>
#include <optional>

#include "concurrency/Clocks.h"

namespace zandurex {

ProgressCallback ProgressThrottle::wrap(ProgressCallback target, std::chrono::milliseconds interval,
                                        std::function<double()> clock) {
  struct State {
    std::mutex mutex;
    std::optional<double> lastSent;  // time of the last report that passed
    bool lastKnown = false;
  };
  auto state = std::make_shared<State>();
  if (!clock) clock = &Clocks::monotonicSeconds;
  const double seconds = std::chrono::duration<double>(interval).count();
  return [target = std::move(target), state, clock = std::move(clock), seconds](std::optional<double> fraction) {
    {
      const std::lock_guard lock(state->mutex);
      const double now = clock();
      const bool passes = !state->lastSent || now - *state->lastSent >= seconds || fraction.value_or(0) >= 1.0 ||
                          fraction.has_value() != state->lastKnown;
      if (!passes) return;
      state->lastSent = now;
      state->lastKnown = fraction.has_value();
    }
    target(fraction);
  };
}

}  // namespace zandurex
