#include "concurrency/Sleep.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "concurrency/Clocks.h"

namespace zandurex {

bool continuousSleep(std::chrono::milliseconds duration, std::stop_token stop) {
  using Seconds = std::chrono::duration<double>;
  const double end = Clocks::bootSeconds() + std::chrono::duration_cast<Seconds>(duration).count();
  // The standard waits follow the monotonic clock, which stops during a
  // suspend; short slices re-read the continuous clock instead.
  constexpr std::chrono::milliseconds slice{1000};
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  for (;;) {
    if (stop.stop_requested()) return false;
    const double remaining = end - Clocks::bootSeconds();
    if (remaining <= 0) return true;
    const auto wait =
        std::min<std::chrono::milliseconds>(slice, std::chrono::ceil<std::chrono::milliseconds>(Seconds(remaining)));
    wake.wait_for(lock, stop, wait, [] { return false; });
  }
}

}  // namespace zandurex
