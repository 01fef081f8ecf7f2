#include "downloads/DownloadManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZandurexCore/downloads/FakeDownloadDriver.h"
#include "concurrency/CancellationError.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadFailureReason.h"

namespace zandurex {
namespace {

using test::FakeDownloadDriver;
using Kind = DownloadState::Kind;

const DownloadResource kA("a");
const DownloadResource kB("b");
const DownloadResource kC("c");
const DownloadResource kP("p");

struct DiskFull : std::runtime_error, DownloadFailureReasoning {
  DiskFull() : std::runtime_error("disk") {}
  std::string downloadFailureReasonKey() const override { return "downloads.failure.diskFull"; }
};

class DownloadManagerTest : public testing::Test {
 protected:
  std::shared_ptr<DownloadManager> make(std::vector<DownloadResource> resources,
                                        std::map<DownloadResource, FakeDownloadDriver*> fakes) {
    DownloadDriverTable drivers;
    for (auto& [resource, fake] : fakes) drivers.emplace(resource, fake->driver());
    return DownloadManager::create(queue, std::move(resources), std::move(drivers));
  }

  // Asks for the resource; the answer lands in results[name] once delivered.
  void prepare(DownloadManager& manager, const DownloadResource& resource, const std::string& name,
               DownloadManager::PrepareOptions options = {}) {
    manager.prepare(resource, std::move(options), [this, name](bool ready) { results[name] = ready; });
  }

  ManualMainQueue queue;
  std::map<std::string, bool> results;
};

TEST_F(DownloadManagerTest, ConstructionAppendsDriverKeysAndStartsChecking) {
  FakeDownloadDriver a, b;
  const auto manager = make({kA}, {{kA, &a}, {kB, &b}});
  EXPECT_EQ(manager->resources(), (std::vector<DownloadResource>{kA, kB}));
  EXPECT_EQ(manager->state(kA), DownloadState::checking());
  EXPECT_EQ(manager->state(kB), DownloadState::checking());
  EXPECT_EQ(manager->state(DownloadResource("never-seen")), DownloadState::checking());
}

TEST_F(DownloadManagerTest, RegisteringKeepsKnownStatesAndAppendsNewResources) {
  FakeDownloadDriver a, replacement, c;
  const auto manager = make({kA}, {{kA, &a}});
  manager->refresh({kA});
  a.answerCheck(true);
  queue.drain();
  ASSERT_EQ(manager->state(kA), DownloadState::ready());

  const auto added = manager->registerDrivers({{kA, replacement.driver()}, {kC, c.driver()}});
  EXPECT_EQ(added, std::vector<DownloadResource>{kC});
  EXPECT_EQ(manager->state(kA), DownloadState::ready());
  EXPECT_EQ(manager->state(kC), DownloadState::checking());
  EXPECT_EQ(manager->resources(), (std::vector<DownloadResource>{kA, kC}));
}

struct OutcomeRow {
  std::string name;
  std::exception_ptr error;
  bool delivered;
  DownloadState state;
};

class DownloadOutcomeTest : public DownloadManagerTest, public testing::WithParamInterface<OutcomeRow> {};

TEST_P(DownloadOutcomeTest, CallersShareOneJobAndItsResult) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  prepare(*manager, kA, "first");
  prepare(*manager, kA, "second");
  queue.drain();
  ASSERT_EQ(a.downloads.size(), 1u);
  EXPECT_EQ(manager->state(kA), DownloadState::downloading());

  a.finishDownload(GetParam().error);
  queue.drain();
  EXPECT_EQ(results, (std::map<std::string, bool>{{"first", GetParam().delivered}, {"second", GetParam().delivered}}));
  EXPECT_EQ(manager->state(kA), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, DownloadOutcomeTest,
    testing::ValuesIn(std::vector<OutcomeRow>{
        {"Success", nullptr, true, DownloadState::ready()},
        {"Cancelled", std::make_exception_ptr(CancellationError()), false, DownloadState::cancelled()},
        {"ReasonedFailure", std::make_exception_ptr(DiskFull()), false,
         DownloadState::failed("downloads.failure.diskFull")},
        {"OtherFailure", std::make_exception_ptr(std::runtime_error("x")), false,
         DownloadState::failed("downloads.failure.unknown")},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadManagerTest, ReadyResourceAnswersAtOnceUnlessDownloadIsRequired) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  manager->refresh({kA});
  a.answerCheck(true);
  queue.drain();

  prepare(*manager, kA, "shortcut");
  queue.drain();
  EXPECT_TRUE(results.at("shortcut"));
  EXPECT_TRUE(a.downloads.empty());

  prepare(*manager, kA, "forced", {.requiresDownload = true});
  queue.drain();
  EXPECT_EQ(a.downloads.size(), 1u);
  EXPECT_FALSE(results.contains("forced"));
}

TEST_F(DownloadManagerTest, RefusedAdmissionOrMissingDriverAnswersFalseWithoutJob) {
  FakeDownloadDriver a;
  const auto manager = make({kA, kB}, {{kA, &a}});
  prepare(*manager, kA, "refused", {.admission = [] { return false; }});
  prepare(*manager, kB, "driverless");
  std::stop_source cancelled;
  cancelled.request_stop();
  prepare(*manager, kA, "cancelledCaller", {.cancellation = cancelled.get_token()});
  queue.drain();
  EXPECT_EQ(results, (std::map<std::string, bool>{{"refused", false}, {"driverless", false}, {"cancelledCaller", false}}));
  EXPECT_TRUE(a.downloads.empty());
  EXPECT_EQ(manager->state(kA), DownloadState::checking());
}

TEST_F(DownloadManagerTest, SerialQueueRunsInArrivalOrderBesideParallelJobs) {
  FakeDownloadDriver a(DownloadQueue::serial("packs")), b(DownloadQueue::serial("packs")),
      c(DownloadQueue::serial("packs")), p;
  const auto manager = make({}, {{kA, &a}, {kB, &b}, {kC, &c}, {kP, &p}});
  prepare(*manager, kC, "c");
  prepare(*manager, kA, "a");
  prepare(*manager, kB, "b");
  prepare(*manager, kP, "p");
  queue.drain();
  EXPECT_EQ(c.downloads.size(), 1u);
  EXPECT_EQ(p.downloads.size(), 1u);
  EXPECT_EQ(manager->state(kA), DownloadState::queued());
  EXPECT_EQ(manager->state(kB), DownloadState::queued());

  c.finishDownload();
  queue.drain();
  EXPECT_EQ(a.downloads.size(), 1u);
  EXPECT_TRUE(b.downloads.empty());
  a.finishDownload();
  queue.drain();
  EXPECT_EQ(b.downloads.size(), 1u);
  EXPECT_EQ(manager->state(kA), DownloadState::ready());
}

TEST_F(DownloadManagerTest, JobRefusedAtHandOverIsSkipped) {
  FakeDownloadDriver a(DownloadQueue::serial("q")), b(DownloadQueue::serial("q")), c(DownloadQueue::serial("q"));
  const auto manager = make({}, {{kA, &a}, {kB, &b}, {kC, &c}});
  bool admitB = true;
  prepare(*manager, kA, "a");
  prepare(*manager, kB, "b", {.admission = [&admitB] { return admitB; }});
  prepare(*manager, kC, "c");
  queue.drain();
  admitB = false;
  a.finishDownload();
  queue.drain();
  EXPECT_FALSE(results.at("b"));
  EXPECT_TRUE(b.downloads.empty());
  EXPECT_EQ(manager->state(kB), DownloadState::notDownloaded());
  EXPECT_EQ(c.downloads.size(), 1u);
}

struct ProgressRow {
  std::string name;
  std::optional<double> reported;
  DownloadState expected;
};

class DownloadProgressTest : public DownloadManagerTest, public testing::WithParamInterface<ProgressRow> {};

TEST_P(DownloadProgressTest, ReportsAreClampedIntoStates) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  prepare(*manager, kA, "a");
  queue.drain();
  a.downloads.back().progress(GetParam().reported);
  queue.drain();
  EXPECT_EQ(manager->state(kA), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fractions, DownloadProgressTest,
                         testing::ValuesIn(std::vector<ProgressRow>{
                             {"Negative", -0.5, DownloadState::downloading(0.0)},
                             {"Inside", 0.3, DownloadState::downloading(0.3)},
                             {"Beyond", 1.2, DownloadState::opening()},
                             {"NotANumber", std::numeric_limits<double>::quiet_NaN(), DownloadState::downloading(0.0)},
                             {"Unknown", std::nullopt, DownloadState::downloading()},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(DownloadManagerTest, ReportsOfAReplacedJobAreIgnored) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  prepare(*manager, kA, "first");
  queue.drain();
  const auto stale = a.downloads.back();
  a.finishDownload(std::make_exception_ptr(std::runtime_error("x")));
  queue.drain();
  prepare(*manager, kA, "second");
  queue.drain();
  stale.progress(0.5);
  stale.done(nullptr);  // the old job's completion once more
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::downloading());
  EXPECT_FALSE(results.contains("second"));
}

TEST_F(DownloadManagerTest, CheckOvertakenByAJobIsDropped) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  manager->refresh({kA});
  prepare(*manager, kA, "a");
  queue.drain();
  a.answerCheck(true);
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::downloading());
}

TEST_F(DownloadManagerTest, CheckOvertakenByANewDriverAsksTheNewDriver) {
  FakeDownloadDriver old, replacement;
  const auto manager = make({kA}, {{kA, &old}});
  bool refreshed = false;
  manager->refresh({kA}, [&] { refreshed = true; });
  manager->registerDrivers({{kA, replacement.driver()}});
  old.answerCheck(true);
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::checking());
  ASSERT_EQ(replacement.checks.size(), 1u);
  replacement.answerCheck(false);
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::notDownloaded());
  EXPECT_TRUE(refreshed);
}

TEST_F(DownloadManagerTest, OverlappingRefreshesPublishOnlyTheLaterAnswer) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  manager->refresh({kA});
  manager->refresh({kA});
  a.answerCheck(true);  // the earlier check
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::checking());
  a.answerCheck(false);
  queue.drain();
  EXPECT_EQ(manager->state(kA), DownloadState::notDownloaded());
}

TEST_F(DownloadManagerTest, ObserversSeeEveryStateChange) {
  FakeDownloadDriver a;
  const auto manager = make({kA}, {{kA, &a}});
  std::vector<Kind> seen;
  const auto observation = manager->observeStates([&](const DownloadResource&, const DownloadState& state) {
    seen.push_back(state.kind());
  });
  prepare(*manager, kA, "a");
  queue.drain();
  a.downloads.back().progress(1.0);
  a.finishDownload();
  queue.drain();
  manager->stopObserving(observation);
  manager->refresh({kA});
  EXPECT_EQ(seen, (std::vector<Kind>{Kind::downloading, Kind::opening, Kind::ready}));
}

TEST_F(DownloadManagerTest, ManagerGoneBeforeItsDriversFinishIsHarmless) {
  FakeDownloadDriver a;
  auto manager = make({kA}, {{kA, &a}});
  prepare(*manager, kA, "a");
  queue.drain();
  manager.reset();
  a.downloads.back().progress(0.5);
  a.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace zandurex
