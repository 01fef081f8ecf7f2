#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <vector>

#include "concurrency/SerialExecutor.h"

namespace zandurex {
namespace {

TEST(SerialExecutor, RunsTasksInPostOrder) {
  std::vector<int> order;
  std::promise<void> done;
  SerialExecutor executor;
  for (int i = 0; i < 100; ++i) executor.post([&order, i] { order.push_back(i); });
  executor.post([&done] { done.set_value(); });
  done.get_future().wait();

  std::vector<int> expected(100);
  for (int i = 0; i < 100; ++i) expected[i] = i;
  EXPECT_EQ(order, expected);
}

TEST(SerialExecutor, RunningTaskSeesStop) {
  std::promise<void> started;
  std::atomic<bool> sawStop = false;
  {
    SerialExecutor executor;
    executor.post([&](std::stop_token stop) {
      started.set_value();
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!stop.stop_requested() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
      }
      sawStop = stop.stop_requested();
    });
    started.get_future().wait();
    executor.stop();
  }  // joins the worker
  EXPECT_TRUE(sawStop);
}

TEST(SerialExecutor, NothingRunsAfterStop) {
  std::latch release(1);
  std::promise<void> started;
  std::atomic<int> ranAfter = 0;
  {
    SerialExecutor executor;
    executor.post([&] {
      started.set_value();
      release.wait();
    });
    executor.post([&] { ++ranAfter; });  // still queued when stopped
    started.get_future().wait();
    executor.stop();
    executor.post([&] { ++ranAfter; });  // posted after the stop
    release.count_down();
  }
  EXPECT_EQ(ranAfter, 0);
}

TEST(SerialExecutor, DestructionWaitsForRunningTask) {
  std::promise<void> started;
  std::atomic<bool> finished = false;
  {
    SerialExecutor executor;
    executor.post([&] {
      started.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    });
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace zandurex
