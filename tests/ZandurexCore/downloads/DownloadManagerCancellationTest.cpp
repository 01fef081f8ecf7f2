#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ZandurexCore/downloads/FakeDownloadDriver.h"
#include "concurrency/CancellationError.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadManager.h"

namespace zandurex {
namespace {

using test::FakeDownloadDriver;

const DownloadResource kA("a");
const DownloadResource kB("b");
const DownloadResource kC("c");

class DownloadCancellationTest : public testing::Test {
 protected:
  std::shared_ptr<DownloadManager> make(std::map<DownloadResource, FakeDownloadDriver*> fakes) {
    DownloadDriverTable drivers;
    for (auto& [resource, fake] : fakes) drivers.emplace(resource, fake->driver());
    return DownloadManager::create(queue, {}, std::move(drivers));
  }

  void prepare(DownloadManager& manager, const DownloadResource& resource, const std::string& name,
               DownloadManager::PrepareOptions options = {}) {
    manager.prepare(resource, std::move(options), [this, name](bool ready) { results[name] = ready; });
  }

  ManualMainQueue queue;
  std::map<std::string, bool> results;
};

TEST_F(DownloadCancellationTest, WithdrawingOneOfTwoWaitersKeepsTheJob) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  std::stop_source leaving;
  prepare(*manager, kA, "leaving", {.cancellation = leaving.get_token()});
  prepare(*manager, kA, "staying");
  queue.drain();
  leaving.request_stop();
  queue.drain();
  EXPECT_FALSE(results.at("leaving"));
  EXPECT_FALSE(a.downloads.back().stop.stop_requested());
  a.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.at("staying"));
}

TEST_F(DownloadCancellationTest, LastWaiterLeavingCancelsAndInstalledResultStillCounts) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  std::stop_source caller;
  prepare(*manager, kA, "caller", {.cancellation = caller.get_token()});
  queue.drain();
  caller.request_stop();
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::cancelled());
  EXPECT_TRUE(a.downloads.back().stop.stop_requested());
  EXPECT_EQ(a.cancels, 1);
  EXPECT_TRUE(a.checks.empty());  // waits for the download to end first

  a.finishDownload();  // completed anyway
  queue.drain();
  a.answerCheck(true);
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::ready());
  EXPECT_TRUE(results.at("caller"));
}

TEST_F(DownloadCancellationTest, CallerJoiningDuringCancellationGetsAFreshJob) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  std::stop_source caller;
  prepare(*manager, kA, "caller", {.cancellation = caller.get_token()});
  queue.drain();
  caller.request_stop();
  queue.drain();
  prepare(*manager, kA, "joined");
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::queued());

  a.finishDownload(std::make_exception_ptr(CancellationError()));
  queue.drain();
  a.answerCheck(false);
  queue.drain();
  EXPECT_FALSE(results.at("caller"));
  ASSERT_EQ(a.downloads.size(), 2u);
  EXPECT_FALSE(a.downloads.back().stop.stop_requested());
  a.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.at("joined"));
}

TEST_F(DownloadCancellationTest, OnlyCallerOfQueuedSerialJobLeavesTheQueue) {
  FakeDownloadDriver a(DownloadQueue::serial("q")), b(DownloadQueue::serial("q")), c(DownloadQueue::serial("q"));
  const auto manager = make({{kA, &a}, {kB, &b}, {kC, &c}});
  std::stop_source caller;
  prepare(*manager, kA, "a");
  prepare(*manager, kB, "b", {.cancellation = caller.get_token()});
  prepare(*manager, kC, "c");
  queue.drain();
  caller.request_stop();
  queue.drain();
  EXPECT_FALSE(results.at("b"));
  EXPECT_EQ(manager->state(kB), DownloadState::cancelled());
  EXPECT_EQ(manager->state(kC), DownloadState::queued());
  a.finishDownload();
  queue.drain();
  EXPECT_TRUE(b.downloads.empty());
  EXPECT_EQ(c.downloads.size(), 1u);
}

TEST_F(DownloadCancellationTest, CancelPreloadsWithdrawsOnlyPreloadWaiters) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  prepare(*manager, kA, "preload", {.purpose = DownloadPurpose::preload});
  prepare(*manager, kA, "required");
  queue.drain();
  manager->cancelPreloads(kA);
  queue.drain();
  EXPECT_FALSE(results.at("preload"));
  EXPECT_FALSE(results.contains("required"));
  EXPECT_EQ(a.cancels, 0);
  a.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.at("required"));
}

TEST_F(DownloadCancellationTest, RemovalMidRunEndsTheJobThenDeletes) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  prepare(*manager, kA, "first");
  prepare(*manager, kA, "second");
  queue.drain();
  int removed = 0;
  manager->remove(kA, [&] { ++removed; });
  manager->remove(kA, [&] { ++removed; });
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::cancelling());
  EXPECT_TRUE(a.removals.empty());  // not before the download has ended

  prepare(*manager, kA, "joinedDuringRemoval");
  a.finishDownload();
  queue.drain();
  ASSERT_EQ(a.removals.size(), 1u);
  a.removals.front()();
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::notDownloaded());
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(results, (std::map<std::string, bool>{{"first", false}, {"second", false}, {"joinedDuringRemoval", false}}));
}

TEST_F(DownloadCancellationTest, PrepareDuringRemovalWithoutJobAnswersFalse) {
  FakeDownloadDriver a;
  const auto manager = make({{kA, &a}});
  manager->remove(kA);
  queue.drain();
  prepare(*manager, kA, "during");
  queue.drain();
  EXPECT_FALSE(results.at("during"));
  EXPECT_TRUE(a.downloads.empty());
}

TEST_F(DownloadCancellationTest, ShutdownCancelsRunningJobsAndLeavesQueuedOnes) {
  FakeDownloadDriver a(DownloadQueue::serial("q")), b(DownloadQueue::serial("q")), c;
  const auto manager = make({{kA, &a}, {kB, &b}, {kC, &c}});
  prepare(*manager, kA, "a");
  prepare(*manager, kB, "b");
  prepare(*manager, kC, "c");
  queue.drain();
  bool done = false;
  manager->cancelAllInFlight([&] { done = true; });
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::cancelling());
  EXPECT_FALSE(done);
  a.finishDownload();
  c.finishDownload(std::make_exception_ptr(CancellationError()));
  queue.drain();
  EXPECT_TRUE(done);
  EXPECT_EQ(manager->state(kA), DownloadState::cancelled());
  EXPECT_EQ(manager->state(kC), DownloadState::cancelled());
  EXPECT_EQ(manager->state(kB), DownloadState::queued());
  EXPECT_TRUE(b.downloads.empty());
  EXPECT_EQ(results, (std::map<std::string, bool>{{"a", false}, {"c", false}}));
}

}  // namespace
}  // namespace zandurex
