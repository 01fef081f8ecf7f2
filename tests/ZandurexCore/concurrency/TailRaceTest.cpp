#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"
#include "concurrency/TailRace.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::Gate;

// Returns its value as soon as its token is stopped.
int cooperative(std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex);
  stopped.wait(lock, stop, [] { return false; });
  return 42;
}

struct TailRaceTest : testing::Test {
  ManualSleep clock;
  Gate gate;

  std::function<int(std::stop_token)> stubborn() {
    return [gate = gate](std::stop_token) {
      gate.pass();
      return 7;
    };
  }

  std::future<std::optional<int>> race(std::chrono::milliseconds within, std::function<int(std::stop_token)> operation,
                                       std::stop_token caller = {}) {
    return std::async(std::launch::async,
                      [=, sleep = clock.function()] { return TailRace::first<int>(within, sleep, operation, caller); });
  }

  void TearDown() override { gate.open(); }
};

TEST_F(TailRaceTest, AnswerBeforeTheLimitWins) {
  EXPECT_EQ(TailRace::first<int>(10s, clock.function(), [](std::stop_token) { return 3; }), 3);
}

TEST_F(TailRaceTest, LateAnswerIsDroppedAndTheOperationAskedToStop) {
  auto sawStop = std::make_shared<std::atomic<bool>>(false);
  auto answer = race(2s, [gate = gate, sawStop](std::stop_token stop) {
    gate.pass();
    *sawStop = stop.stop_requested();
    return 7;
  });
  ASSERT_TRUE(clock.waitForStarted(1));
  clock.advance(2s);
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
  gate.open();
  ASSERT_TRUE(test::eventually([&] { return sawStop->load(); }));
}

TEST_F(TailRaceTest, ZeroLimitAnswersNothingAtOnce) {
  auto answer = race(0ms, stubborn());
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
}

TEST_F(TailRaceTest, CancelledCallerTakesTheValueOfACooperativeOperation) {
  std::stop_source caller;
  auto answer = race(10s, cooperative, caller.get_token());
  ASSERT_TRUE(clock.waitForStarted(1));
  caller.request_stop();
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), 42);
}

TEST_F(TailRaceTest, CancelledCallerWaitsTheGraceForAnOperationThatIgnoresIt) {
  std::stop_source caller;
  auto answer = race(10s, stubborn(), caller.get_token());
  ASSERT_TRUE(clock.waitForStarted(1));
  caller.request_stop();
  ASSERT_TRUE(clock.waitForStarted(2));
  EXPECT_EQ(clock.started()[1], TailRace::cancellationGrace);
  // The cancelled time limit is out of the race; only the grace counts.
  clock.advance(2999ms);
  EXPECT_FALSE(test::ready(answer));
  clock.advance(1ms);
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
}

TEST_F(TailRaceTest, CallerCancelledBeforeItWaitsStillGetsTheGrace) {
  std::stop_source caller;
  caller.request_stop();
  auto answer = race(10s, cooperative, caller.get_token());
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), 42);
}

TEST_F(TailRaceTest, NoneFromTheOperationIsItsAnswer) {
  const auto answer =
      TailRace::first<std::optional<int>>(10s, clock.function(), [](std::stop_token) { return std::optional<int>(); });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::nullopt);
}

TEST_F(TailRaceTest, SleepThatEndsEarlyLeavesTheRaceToTheOperation) {
  const SleepFunction failing = [](std::chrono::milliseconds, std::stop_token) { return false; };
  auto answer = std::async(std::launch::async,
                           [&, operation = stubborn()] { return TailRace::first<int>(1ms, failing, operation); });
  gate.open();
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), 7);
}

}  // namespace
}  // namespace zandurex
