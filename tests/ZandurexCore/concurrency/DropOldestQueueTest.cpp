#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/DropOldestQueue.h"

namespace zandurex {
namespace {

// Pushes and pops in the given order ('+' pushes the next number, '-' pops).
struct Script {
  std::size_t capacity;
  std::string steps;
  std::vector<int> popped;
  std::int64_t dropped;
};

class DropOldestQueueScript : public testing::TestWithParam<Script> {};

TEST_P(DropOldestQueueScript, KeepsTheNewestInOrderAndCountsTheRest) {
  const Script& script = GetParam();
  DropOldestQueue<int> queue(script.capacity);
  std::vector<int> popped;
  int next = 1;
  for (char step : script.steps) {
    if (step == '+') {
      queue.push(next++);
    } else if (auto item = queue.pop()) {
      popped.push_back(*item);
    }
  }
  while (auto item = queue.pop()) popped.push_back(*item);
  EXPECT_EQ(popped, script.popped);
  EXPECT_EQ(queue.dropped(), script.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DropOldestQueueScript,
    testing::Values(Script{3, "+++", {1, 2, 3}, 0},             // fits
                    Script{3, "+++++", {3, 4, 5}, 2},           // the two oldest give way
                    Script{2, "+++++", {4, 5}, 3},              // the smallest ring keeps the newest two
                    Script{2, "++-++", {1, 3, 4}, 1},           // a pop makes room for one
                    Script{2, "-+-+++--++", {1, 3, 4, 5, 6}, 1},  // the ring wraps around
                    Script{4, "", {}, 0}));

TEST(DropOldestQueue, ConcurrentConsumerSeesAscendingItemsAndNothingIsLostUncounted) {
  constexpr int total = 200'000;
  DropOldestQueue<int> queue(8);
  std::vector<int> popped;
  std::atomic<bool> producing{true};
  std::thread consumer([&] {
    for (;;) {
      const bool wasProducing = producing.load();
      if (auto item = queue.pop()) {
        popped.push_back(*item);
      } else if (!wasProducing) {
        return;
      }
    }
  });
  for (int i = 0; i < total; ++i) queue.push(i);
  producing = false;
  consumer.join();

  for (std::size_t i = 1; i < popped.size(); ++i) ASSERT_LT(popped[i - 1], popped[i]) << "at " << i;
  EXPECT_EQ(static_cast<std::int64_t>(popped.size()) + queue.dropped(), total);
  ASSERT_FALSE(popped.empty());
  EXPECT_EQ(popped.back(), total - 1);  // the newest is never the one dropped at the end
}

TEST(DropOldestQueue, MovesItemsThatCannotBeCopied) {
  DropOldestQueue<std::unique_ptr<int>> queue(2);
  for (int i = 1; i <= 3; ++i) queue.push(std::make_unique<int>(i));
  auto item = queue.pop();
  ASSERT_TRUE(item && *item);
  EXPECT_EQ(**item, 2);
  EXPECT_EQ(queue.dropped(), 1);
}

TEST(DropOldestQueue, RefusesASingleCell) {
  EXPECT_THROW(DropOldestQueue<int>(1), std::invalid_argument);
}

}  // namespace
}  // namespace zandurex
