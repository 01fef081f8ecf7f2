#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "concurrency/Clocks.h"

namespace zandurex {
namespace {

TEST(Clocks, BootTimeIncludesAtLeastTheMonotonicTime) {
  const double monotonic = Clocks::monotonicSeconds();
  EXPECT_GE(Clocks::bootSeconds(), monotonic);
  EXPECT_GE(Clocks::monotonicSeconds(), monotonic);
}

TEST(Clocks, WallClockCountsFrom1970) {
  const double expected =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LT(std::abs(Clocks::wallSeconds() - expected), 5.0);
}

}  // namespace
}  // namespace zandurex
