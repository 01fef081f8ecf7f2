#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "concurrency/BlockingWait.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

TEST(BlockingWaitTest, QuickBodyAnswersTrue) {
  std::atomic<bool> ran{false};
  EXPECT_TRUE(BlockingWait::run(2s, [&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(BlockingWaitTest, SlowBodyTimesOutAndStillCompletesLater) {
  std::promise<void> release;
  auto released = release.get_future().share();
  std::promise<void> finished;
  auto done = finished.get_future();
  EXPECT_FALSE(BlockingWait::run(50ms, [released, &finished] {
    released.wait();
    finished.set_value();
  }));
  release.set_value();
  EXPECT_EQ(done.wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace zandurex
