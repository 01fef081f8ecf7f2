// QtMainQueue on a real Qt event loop: order, thread, timer deadlines, and
// cancellation from every place a caller may cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "QtEventLoop.h"
#include "concurrency/QtMainQueue.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class QtMainQueueTest : public ::testing::Test {
protected:
    QtMainQueueTest() { coreApplication(); }

    const std::thread::id mainThread = std::this_thread::get_id();
    QtMainQueue queue;
};

TEST_F(QtMainQueueTest, RunsTasksPostedFromAnotherThreadOnTheMainThreadInOrder) {
    std::vector<int> ran;
    bool ranOffMainThread = false;
    std::thread poster([&] {
        for (int i = 0; i < 200; ++i) {
            queue.post([&, i] {
                ran.push_back(i);
                ranOffMainThread |= std::this_thread::get_id() != mainThread;
            });
        }
    });
    poster.join();

    ASSERT_TRUE(runEventsUntil([&] { return ran.size() == 200; }, 5s));
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    EXPECT_FALSE(ranOffMainThread);
}

TEST_F(QtMainQueueTest, TaskPostedByATaskRunsAfterTheTasksAlreadyWaiting) {
    std::vector<char> ran;
    queue.post([&] {
        ran.push_back('a');
        queue.post([&] { ran.push_back('c'); });
    });
    queue.post([&] { ran.push_back('b'); });

    ASSERT_TRUE(runEventsUntil([&] { return ran.size() == 3; }, 5s));
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b', 'c'}));
}

TEST_F(QtMainQueueTest, TimerRunsOnTheMainThreadNoEarlierThanItsDelay) {
    const auto start = Clock::now();
    std::optional<Clock::duration> firedAfter;
    std::thread::id firedOn;
    std::thread setter([&] {
        queue.after(30ms, [&] {
            firedAfter = Clock::now() - start;
            firedOn = std::this_thread::get_id();
        });
    });
    setter.join();

    ASSERT_TRUE(runEventsUntil([&] { return firedAfter.has_value(); }, 5s));
    EXPECT_GE(*firedAfter, 30ms);
    EXPECT_EQ(firedOn, mainThread);
}

TEST_F(QtMainQueueTest, TimersRunByDeadlineNotBySchedulingOrder) {
    std::vector<int> ran;
    queue.after(40ms, [&] { ran.push_back(2); });
    queue.after(10ms, [&] { ran.push_back(1); });

    ASSERT_TRUE(runEventsUntil([&] { return ran.size() == 2; }, 5s));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(QtMainQueueTest, CancellingAFiredOrUnknownTimerChangesNothing) {
    int fired = 0;
    const TimerId first = queue.after(0ms, [&] { ++fired; });
    ASSERT_TRUE(runEventsUntil([&] { return fired == 1; }, 5s));
    queue.after(10ms, [&] { ++fired; });

    queue.cancel(first);
    queue.cancel(first);
    queue.cancel(TimerId{987654});

    EXPECT_TRUE(runEventsUntil([&] { return fired == 2; }, 5s));
}

TEST(QtMainQueueLifetimeTest, DestroyingTheQueueDropsWhatIsPending) {
    coreApplication();
    bool ran = false;
    auto queue = std::make_unique<QtMainQueue>();
    queue->after(30ms, [&] { ran = true; });
    runEventsFor(5ms); // the main thread has armed that timer
    queue->post([&] { ran = true; });
    queue->after(0ms, [&] { ran = true; });
    ASSERT_FALSE(ran);
    queue.reset();

    runEventsFor(60ms);
    EXPECT_FALSE(ran);
}

// How a test cancels the target timer, set 200 ms ahead, before it is due.
// The margins are wide so that a loaded machine cannot reorder the timers.
struct CancelRow {
    const char* name;
    std::function<void(QtMainQueue&, TimerId target)> cancel;
};

void PrintTo(const CancelRow& row, std::ostream* out) { *out << row.name; }

class QtMainQueueCancelTest : public QtMainQueueTest, public ::testing::WithParamInterface<CancelRow> {};

TEST_P(QtMainQueueCancelTest, CancelledTimerNeverRuns) {
    bool targetRan = false;
    bool laterRan = false;
    const TimerId target = queue.after(200ms, [&] { targetRan = true; });
    queue.after(400ms, [&] { laterRan = true; });

    GetParam().cancel(queue, target);

    ASSERT_TRUE(runEventsUntil([&] { return laterRan; }, 5s));
    EXPECT_FALSE(targetRan);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, QtMainQueueCancelTest,
    ::testing::ValuesIn(std::vector<CancelRow>{
        {"BeforeTheMainThreadArmsIt", [](QtMainQueue& queue, TimerId target) { queue.cancel(target); }},
        {"AfterItIsArmed",
         [](QtMainQueue& queue, TimerId target) {
             runEventsFor(5ms);
             queue.cancel(target);
         }},
        {"FromAnotherThread",
         [](QtMainQueue& queue, TimerId target) {
             runEventsFor(5ms);
             std::thread([&] { queue.cancel(target); }).join();
         }},
        // Both timers are overdue when the loop wakes: the earlier one runs
        // first and cancels the target, whose own timeout is already queued.
        {"ByATimerDueInTheSameWakeUp",
         [](QtMainQueue& queue, TimerId target) {
             queue.after(10ms, [&queue, target] { queue.cancel(target); });
             runEventsFor(2ms);
             std::this_thread::sleep_for(250ms);
         }},
    }),
    [](const ::testing::TestParamInfo<CancelRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zandurex::test
