// The quit's last usage send over the real reporter and sender, with the
// transport scripted: the wait ends with the send's answer, or at the bound
// when none comes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "App/FinalUsageFlush.h"
#include "ZandurexCore/usage/FakeTransport.h"
#include "ZandurexCore/usage/MemoryUsageStorage.h"
#include "concurrency/ManualMainQueue.h"
#include "settings/InMemoryUserDefaults.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

struct FlushRow {
  std::string name;
  bool eventQueued;
  std::optional<int> status;  // nothing: the request fails
  bool answerHeld;
  bool expectedInTime;
  bool expectedQueueEmpty;
};

class FinalUsageFlushTest : public testing::TestWithParam<FlushRow> {};

TEST_P(FinalUsageFlushTest, WaitsForTheSendAndNoLongerThanTheBound) {
  const auto& row = GetParam();
  MemoryUsageStorage storage;
  ManualMainQueue mainQueue;
  FakeTransport transport;
  transport.statuses.push_back(row.status);
  transport.holdAnswers = row.answerHeld;
  auto defaults = std::make_shared<InMemoryUserDefaults>();
  defaults->setValue(UsageConsentStore::key, JSONValue(true));
  auto sender = UsageSender::create({
      .accountTransport = {},
      .anonymousTransport = transport.transport(),
      .hasSession = [] { return false; },
      .proofProvider = [](const std::string& nonce) { return InstallProof{"key", "device", "proof", nonce}; },
      .region = [] { return std::optional<std::string>(); },
      .now = [] { return 1'800'000'000.0; },
      .journal = [](std::string) {},
  });
  auto reporter = UsageReporter::create(UsageConsentStore(defaults), storage, mainQueue, std::move(sender),
                                        [] { return 1'800'000'000.0; }, {.build = "0.1.0"});
  if (row.eventQueued) reporter->recordOnboarding(OnboardingEventName::screen, {});

  const auto started = std::chrono::steady_clock::now();
  const bool inTime = FinalUsageFlush::run(*reporter, 200ms, [&](std::chrono::milliseconds most) {
    if (mainQueue.drain() == 0) std::this_thread::sleep_for(most);
  });

  EXPECT_EQ(inTime, row.expectedInTime);
  EXPECT_EQ(reporter->queue().empty(), row.expectedQueueEmpty);
  EXPECT_EQ(transport.requests.size(), row.eventQueued ? 1u : 0u);
  if (!row.expectedInTime) {
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
  }
}

const FlushRow kFlushRows[] = {
    {"NothingQueuedEndsAtOnce", false, 200, false, true, true},
    {"AcceptedSendEmptiesTheQueue", true, 200, false, true, true},
    {"RefusedSendEndsTheWaitAndKeepsTheEvent", true, 500, false, true, false},
    {"FailedRequestEndsTheWait", true, std::nullopt, false, true, false},
    {"UnansweredSendIsGivenUpAtTheBound", true, 200, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Quit, FinalUsageFlushTest, testing::ValuesIn(kFlushRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
