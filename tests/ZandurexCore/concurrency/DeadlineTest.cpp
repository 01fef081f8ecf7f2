#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

#include "ZandurexCore/support/Gate.h"
#include "concurrency/Deadline.h"
#include "concurrency/ManualSleep.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::Gate;

struct Deadline : testing::Test {
  ManualSleep clock;
  std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> sawStop = std::make_shared<std::atomic<bool>>(false);
  Gate gate;

  // An operation that ignores its token until the gate opens, then tells
  // whether it was asked to stop.
  std::function<int(std::stop_token)> stubborn() {
    return [started = started, sawStop = sawStop, gate = gate](std::stop_token stop) {
      *started = true;
      gate.pass();
      *sawStop = stop.stop_requested();
      return 7;
    };
  }

  void TearDown() override { gate.open(); }
};

TEST_F(Deadline, ResultWithinTheLimit) {
  EXPECT_EQ(withDeadline<int>(5s, clock.function(), [](std::stop_token) { return 5; }), 5);
}

TEST_F(Deadline, LimitFirstAsksTheOperationToStopAndDropsItsResult) {
  auto answer = std::async(std::launch::async, [&] { return withDeadline<int>(5s, clock.function(), stubborn()); });
  ASSERT_TRUE(clock.waitForStarted(1));
  ASSERT_TRUE(test::eventually([&] { return started->load(); }));
  clock.advance(4999ms);
  EXPECT_FALSE(test::ready(answer));
  clock.advance(1ms);
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
  gate.open();
  ASSERT_TRUE(test::eventually([&] { return sawStop->load(); }));
}

TEST_F(Deadline, CallerCancelledWhileWaitingGetsNothing) {
  std::stop_source caller;
  auto answer = std::async(std::launch::async,
                           [&] { return withDeadline<int>(5s, clock.function(), stubborn(), caller.get_token()); });
  ASSERT_TRUE(test::eventually([&] { return started->load(); }));
  caller.request_stop();
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
  gate.open();
  ASSERT_TRUE(test::eventually([&] { return sawStop->load(); }));
}

TEST_F(Deadline, AlreadyCancelledCallerNeverStartsTheOperation) {
  std::stop_source caller;
  caller.request_stop();
  EXPECT_EQ(withDeadline<int>(5s, clock.function(), stubborn(), caller.get_token()), std::nullopt);
  EXPECT_FALSE(started->load());
  EXPECT_TRUE(clock.started().empty());
}

}  // namespace
}  // namespace zandurex
