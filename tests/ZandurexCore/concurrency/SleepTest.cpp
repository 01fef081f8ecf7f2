#include "concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <future>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

TEST(ContinuousSleep, StoppedTokenEndsItAtOnce) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(continuousSleep(1h, stop.get_token()));
}

TEST(ContinuousSleep, StopWhileSleepingEndsIt) {
  std::stop_source stop;
  auto slept = std::async(std::launch::async, [token = stop.get_token()] { return continuousSleep(1h, token); });
  stop.request_stop();
  ASSERT_EQ(slept.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(slept.get());
}

TEST(ContinuousSleep, ZeroDurationHasPassed) { EXPECT_TRUE(continuousSleep(0ms, {})); }

}  // namespace
}  // namespace zandurex
