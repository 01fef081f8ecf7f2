#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "ZandurexCore/support/Gate.h"
#include "ZandurexCore/support/TemporaryFolder.h"
#include "concurrency/ManualMainQueue.h"
#include "concurrency/ManualSleep.h"
#include "diagnostics/HangWatchdog.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr double kWallStart = 1797495866.0;  // 2026-12-17 08:24:26 UTC

struct FakeSampler final : ProcessSampler {
  std::atomic<int> calls{0};
  std::atomic<bool> succeeds{true};

  bool sample(pid_t, std::chrono::seconds, const std::filesystem::path& report, std::chrono::seconds) override {
    ++calls;
    if (!succeeds) return false;
    test::writeFile(report, "TID 1:\n#0 main\n");
    return true;
  }
};

struct JournalLines {
  std::mutex mutex;
  std::vector<std::string> lines;
};

struct HangWatchdogTest : testing::Test {
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  test::TemporaryFolder folder;
  std::filesystem::path hangs = folder.path() / "hangs";
  ManualMainQueue mainQueue;
  ManualSleep clock;
  std::shared_ptr<FakeSampler> sampler = std::make_shared<FakeSampler>();
  std::shared_ptr<JournalLines> journal = std::make_shared<JournalLines>();
  std::unique_ptr<HangWatchdog> watchdog;
  std::size_t ticks = 0;
  std::chrono::milliseconds nextTick{0};

  std::unique_ptr<HangWatchdog> make(bool insideTestHost = false) {
    const auto seconds = [clock = clock] { return std::chrono::duration<double>(clock.now()).count(); };
    return std::make_unique<HangWatchdog>(
        HangWatchdog::Environment{.mainQueue = mainQueue,
                                  .sampler = sampler,
                                  .hangsFolder = hangs,
                                  .journal =
                                      [journal = journal](std::string line) {
                                        std::lock_guard lock(journal->mutex);
                                        journal->lines.push_back(std::move(line));
                                      },
                                  .now = seconds,
                                  .wallNow = [seconds] { return kWallStart + seconds(); },
                                  .sleep = clock.function(),
                                  .insideTestHost = insideTestHost});
  }

  void start() {
    watchdog = make();
    watchdog->start();
    tick();
  }

  // Waits until the tick due now has run and the watchdog sleeps again.
  void tick() {
    ASSERT_TRUE(clock.waitForStarted(++ticks));
    nextTick = clock.now() + 1s;
  }

  // Moves the clock; a tick that falls due on the way runs once.
  void advance(std::chrono::milliseconds by) {
    clock.advance(by);
    if (clock.now() >= nextTick) tick();
  }

  void advanceTo(std::chrono::milliseconds time) {
    while (clock.now() < time) advance(std::min<std::chrono::milliseconds>(time - clock.now(), 1s));
  }

  std::vector<std::string> lines() {
    std::lock_guard lock(journal->mutex);
    return journal->lines;
  }

  void TearDown() override {
    if (watchdog) watchdog->stop();
  }
};

TEST_F(HangWatchdogTest, SilenceUnderTheThresholdIsNoHang) {
  start();
  advance(100ms);
  mainQueue.drain();  // the main thread answers at 0.1 s, then blocks
  advanceTo(3s);      // 2.9 s of silence
  EXPECT_EQ(sampler->calls, 0);
  advanceTo(4s);
  EXPECT_EQ(sampler->calls, 1);
}

TEST_F(HangWatchdogTest, FailedSamplerNamesNoReportAndTriesAgain) {
  start();
  advance(300ms);
  mainQueue.drain();
  sampler->succeeds = false;
  advanceTo(4s);
  EXPECT_EQ(sampler->calls, 1);
  EXPECT_TRUE(lines().empty());
  sampler->succeeds = true;
  advanceTo(5s);  // 4.7 s after the last answer
  EXPECT_EQ(sampler->calls, 2);
  EXPECT_EQ(lines(),
            std::vector<std::string>{"зависание главного потока: 4 с без ответа, стек в hang-20261217-082431.txt"});
  EXPECT_TRUE(std::filesystem::exists(hangs / "hang-20261217-082431.txt"));
}

TEST_F(HangWatchdogTest, HangThatLastsIsSampledOncePerMinute) {
  start();
  advanceTo(3s);
  EXPECT_EQ(sampler->calls, 1);
  advanceTo(62s);
  EXPECT_EQ(sampler->calls, 1);
  advanceTo(63s);  // 60 s after the end of the first sample
  EXPECT_EQ(sampler->calls, 2);
}

TEST_F(HangWatchdogTest, AnsweringMainThreadIsNeverSampled) {
  start();
  for (int i = 0; i < 10; ++i) {
    advance(1s);
    mainQueue.drain();
  }
  EXPECT_EQ(sampler->calls, 0);
}

TEST_F(HangWatchdogTest, TickHeldUpBySleepProvesNothing) {
  start();
  advanceTo(2s);
  advance(3s);  // the machine slept: one late tick at 5 s
  EXPECT_EQ(sampler->calls, 0);
  advance(1s);
  EXPECT_EQ(sampler->calls, 1);
}

TEST_F(HangWatchdogTest, KeepsTheNewestReportsAndOtherFilesInAnOwnerOnlyFolder) {
  std::filesystem::create_directories(hangs);
  std::filesystem::permissions(hangs, std::filesystem::perms::all);
  const std::vector<std::string> old = {"hang-20261201-000000.txt", "hang-20261202-000000.txt",
                                        "hang-20261203-000000.txt", "hang-20261204-000000.txt",
                                        "hang-20261205-000000.txt"};
  for (const auto& name : old) test::writeFile(hangs / name, "old");
  test::writeFile(hangs / "notes.txt", "mine");
  start();
  advanceTo(3s);
  ASSERT_EQ(sampler->calls, 1);
  EXPECT_FALSE(std::filesystem::exists(hangs / old[0]));
  for (size_t i = 1; i < old.size(); ++i) EXPECT_TRUE(std::filesystem::exists(hangs / old[i]));
  EXPECT_TRUE(std::filesystem::exists(hangs / "hang-20261217-082429.txt"));
  EXPECT_TRUE(std::filesystem::exists(hangs / "notes.txt"));
  struct stat status {};
  ASSERT_EQ(::stat(hangs.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(HangWatchdogTest, StartingTwiceRunsOneLoop) {
  watchdog = make();
  watchdog->start();
  watchdog->start();
  tick();
  advance(1s);
  mainQueue.drain();
  EXPECT_EQ(clock.started().size(), 2u);
  EXPECT_EQ(mainQueue.drain(), 0u);
}

TEST_F(HangWatchdogTest, StopEndsTheLoopAndItPostsNothingMore) {
  start();
  watchdog->stop();
  ASSERT_TRUE(test::eventually([&] { return clock.pending() == 0; }));
  mainQueue.drain();
  clock.advance(5s);
  EXPECT_EQ(mainQueue.drain(), 0u);
  EXPECT_EQ(clock.started().size(), 1u);
}

TEST_F(HangWatchdogTest, NeverRunsInsideATestHost) {
  watchdog = make(true);
  watchdog->start();
  EXPECT_EQ(mainQueue.drain(), 0u);
  EXPECT_TRUE(clock.started().empty());
}

}  // namespace
}  // namespace zandurex
