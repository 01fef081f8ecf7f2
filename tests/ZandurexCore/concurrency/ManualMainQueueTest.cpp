#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using std::chrono::milliseconds;

class ManualMainQueueTest : public testing::Test {
 protected:
  std::function<void()> note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(queue.now().count())); };
  }

  ManualMainQueue queue;
  std::vector<std::string> events;
};

TEST_F(ManualMainQueueTest, DrainRunsPostedTasksInOrderWithTheirFollowUps) {
  queue.post([this] {
    events.push_back("a");
    queue.post([this] { events.push_back("c"); });
  });
  queue.post([this] { events.push_back("b"); });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(queue.drain(), 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ManualMainQueueTest, TimersFireInTimeOrderWhenDue) {
  queue.after(milliseconds(30), note("late"));
  queue.after(milliseconds(10), note("first"));
  queue.after(milliseconds(20), note("middle"));
  queue.after(milliseconds(10), note("second"));

  queue.advance(milliseconds(9));
  EXPECT_TRUE(events.empty());
  queue.advance(milliseconds(16));
  EXPECT_EQ(events, (std::vector<std::string>{"first@10", "second@10", "middle@20"}));
  EXPECT_EQ(queue.now(), milliseconds(25));
  queue.advance(milliseconds(5));
  EXPECT_EQ(events.back(), "late@30");
}

TEST_F(ManualMainQueueTest, TimerSetByTimerFiresWithinSameAdvance) {
  queue.after(milliseconds(10), [this] {
    queue.post(note("posted"));
    queue.after(milliseconds(5), note("chained"));
  });
  queue.after(milliseconds(12), note("other"));
  queue.advance(milliseconds(100));
  EXPECT_EQ(events, (std::vector<std::string>{"posted@10", "other@12", "chained@15"}));
}

TEST_F(ManualMainQueueTest, CancelledTimersNeverFire) {
  const TimerId dropped = queue.after(milliseconds(10), note("dropped"));
  const TimerId kept = queue.after(milliseconds(20), note("kept"));
  queue.cancel(dropped);
  queue.advance(milliseconds(100));
  queue.cancel(kept);     // already fired: ignored
  queue.cancel(dropped);  // twice: ignored
  EXPECT_EQ(events, (std::vector<std::string>{"kept@20"}));
}

TEST_F(ManualMainQueueTest, TimerCancelledByEarlierTimerNeverFires) {
  TimerId victim{};
  queue.after(milliseconds(5), [&] { queue.cancel(victim); });
  victim = queue.after(milliseconds(5), note("victim"));
  queue.advance(milliseconds(10));
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zandurex
