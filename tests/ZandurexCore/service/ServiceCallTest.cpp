#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"
#include "kolvi_core.h"
#include "service/ServiceCall.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = ServiceCallResult<int>::Kind;
using test::Gate;

// The outcomes the health record passed to the core's rule, in order.
struct RecordedOutcomes {
  std::mutex mutex;
  std::vector<std::string> outcomes;
};

RecordedOutcomes& recorded() {
  static RecordedOutcomes instance;
  return instance;
}

char* recordingRule(const char* request) {
  {
    std::lock_guard lock(recorded().mutex);
    recorded().outcomes.push_back(nlohmann::json::parse(request).at("outcome").get<std::string>());
  }
  return kolvi_service_health_record(request);
}

std::vector<std::string> recordedOutcomes() {
  std::lock_guard lock(recorded().mutex);
  return recorded().outcomes;
}

std::optional<ServiceOutcome> classifyAll(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::system_error&) {
    return ServiceOutcome::refused;
  } catch (const std::invalid_argument&) {
    return ServiceOutcome::missing;
  } catch (const std::runtime_error&) {
    return ServiceOutcome::crashed;
  } catch (...) {
    return std::nullopt;
  }
}

struct ServiceCallTest : testing::Test {
  double now = 5000.0;
  ManualSleep clock;
  ServiceHealth health{[this] { return now; }, {}, {kolvi_service_health_permission, recordingRule}};
  std::shared_ptr<ServiceTurnstile> turnstile = ServiceTurnstile::create(std::nullopt, clock.function());
  Gate gate;
  std::shared_ptr<std::atomic<bool>> ran = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> sawStop = std::make_shared<std::atomic<bool>>(false);

  void SetUp() override {
    std::lock_guard lock(recorded().mutex);
    recorded().outcomes.clear();
  }
  void TearDown() override { gate.open(); }

  ServiceCallSetup setup(std::shared_ptr<ServiceTurnstile> turn, SystemService service = SystemService::translation) {
    return {.service = service,
            .subject = "en-de",
            .limit = 5s,
            .health = health,
            .sleep = clock.function(),
            .turnstile = std::move(turn),
            .classify = classifyAll};
  }

  // Waits at the gate whatever its token says, then answers 7.
  std::function<int(std::stop_token)> stubborn() {
    return [gate = gate, ran = ran, sawStop = sawStop](std::stop_token stop) {
      *ran = true;
      gate.pass();
      *sawStop = stop.stop_requested();
      return 7;
    };
  }

  std::future<ServiceCallResult<int>> start(ServiceCallSetup callSetup, std::function<int(std::stop_token)> operation,
                                            std::stop_token caller = {}) {
    return std::async(std::launch::async, [=] { return callService<int>(callSetup, operation, caller); });
  }

  // A turn for the test itself, taken as soon as the turnstile hands it on.
  std::future<std::optional<ServiceTurnstile::Ticket>> nextTurn() {
    return std::async(std::launch::async, [turn = turnstile] { return turn->acquire({}); });
  }
};

struct ImmediateRow {
  std::string name;
  std::function<int(std::stop_token)> operation;
  Kind kind;
  std::optional<ServiceOutcome> outcome;  // for failed
  std::vector<std::string> recorded;
  std::optional<std::string> hint;  // of the failure entry, when one is made
};

class ServiceCallOutcomes : public ServiceCallTest, public testing::WithParamInterface<ImmediateRow> {};

TEST_P(ServiceCallOutcomes, ResultAndRecord) {
  const auto& row = GetParam();
  const auto result = callService<int>(setup(turnstile), row.operation);
  EXPECT_EQ(result.kind(), row.kind);
  if (row.kind == Kind::ok) {
    EXPECT_EQ(result.value(), 7);
  }
  if (row.outcome) {
    EXPECT_EQ(result.outcome(), *row.outcome);
  }
  EXPECT_EQ(recordedOutcomes(), row.recorded);
  const auto failures = health.recentFailures();
  EXPECT_EQ(failures.empty() ? std::nullopt : failures.back().hint, row.hint);
  if (!failures.empty()) {
    EXPECT_EQ(failures.back().subject, "en-de");
  }
  // Every road gives the turn back before the call returns.
  EXPECT_TRUE(turnstile->tryAcquire());
}

template <class Error>
std::function<int(std::stop_token)> throwing(Error error) {
  return [error](std::stop_token) -> int { throw error; };
}

const ImmediateRow kImmediateRows[] = {
    {"ReturnsInTime", [](std::stop_token) { return 7; }, Kind::ok, std::nullopt, {"ok"}, std::nullopt},
    {"ErrorClassifiedMissing",
     throwing(std::invalid_argument("no asset")),
     Kind::failed,
     ServiceOutcome::missing,
     {"missing"},
     std::nullopt},
    {"ErrorClassifiedCrashed",
     throwing(std::runtime_error("gone")),
     Kind::failed,
     ServiceOutcome::crashed,
     {"crashed"},
     "std::runtime_error#0"},
    {"SystemErrorHintNamesItsCode",
     throwing(std::system_error(std::make_error_code(std::errc::timed_out))),
     Kind::failed,
     ServiceOutcome::refused,
     {"refused"},
     "generic#110"},
    {"UnclassifiedErrorIsCancelledUnrecorded", throwing(42), Kind::cancelled, std::nullopt, {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Service, ServiceCallOutcomes, testing::ValuesIn(kImmediateRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(ServiceCallTest, OperationPastTheLimitTimesOutAndKeepsTheTurnUntilItEnds) {
  auto call = start(setup(turnstile), stubborn());
  ASSERT_TRUE(clock.waitForStarted(2));  // the turn's cap and the operation's limit
  ASSERT_TRUE(test::eventually([&] { return ran->load(); }));
  clock.advance(5s);
  ASSERT_TRUE(test::settles(call));
  EXPECT_EQ(call.get().kind(), Kind::timedOut);
  EXPECT_EQ(recordedOutcomes(), std::vector<std::string>{"timedOut"});
  EXPECT_FALSE(health.begin(SystemService::translation).isGo());

  auto next = nextTurn();
  EXPECT_FALSE(test::ready(next));
  gate.open();  // the late operation ends and gives the turn back itself
  ASSERT_TRUE(test::settles(next));
  EXPECT_TRUE(next.get());
  EXPECT_TRUE(sawStop->load());
}

TEST_F(ServiceCallTest, CapTaskReleasesTheTurnOfAnOperationThatNeverEnds) {
  auto call = start(setup(turnstile), stubborn());
  ASSERT_TRUE(clock.waitForStarted(2));
  ASSERT_TRUE(test::eventually([&] { return ran->load(); }));
  clock.advance(5s);
  ASSERT_TRUE(test::settles(call));
  auto next = nextTurn();
  clock.advance(9999ms);
  EXPECT_FALSE(test::ready(next));
  clock.advance(1ms);  // limit + 10 s after the grant
  ASSERT_TRUE(test::settles(next));
  EXPECT_TRUE(next.get());
}

TEST_F(ServiceCallTest, PausedServiceIsRefusedWithoutTouchingTheTurnstile) {
  health.record(ServiceOutcome::crashed, SystemService::translation);
  const auto held = turnstile->tryAcquire();
  const auto result = callService<int>(setup(turnstile), stubborn());
  EXPECT_EQ(result.kind(), Kind::paused);
  EXPECT_DOUBLE_EQ(result.pausedUntil(), now + 120);
  EXPECT_FALSE(ran->load());
  EXPECT_EQ(turnstile->waitingCount(), 0u);
  EXPECT_TRUE(clock.started().empty());
  EXPECT_EQ(recordedOutcomes(), std::vector<std::string>{"crashed"});  // only the test's own record
  turnstile->release(*held);
}

TEST_F(ServiceCallTest, TurnHeldPastTheLimitTimesOutUnrecorded) {
  const auto held = turnstile->tryAcquire();
  auto call = start(setup(turnstile), stubborn());
  ASSERT_TRUE(clock.waitForStarted(1));
  clock.advance(5s);
  ASSERT_TRUE(test::settles(call));
  EXPECT_EQ(call.get().kind(), Kind::timedOut);
  EXPECT_FALSE(ran->load());
  EXPECT_TRUE(recordedOutcomes().empty());
  ASSERT_TRUE(test::eventually([&] { return turnstile->waitingCount() == 0; }));
  turnstile->release(*held);
  EXPECT_TRUE(turnstile->tryAcquire());  // no late grant kept the turn
}

TEST_F(ServiceCallTest, CancelledWhileWaitingForTheTurn) {
  const auto held = turnstile->tryAcquire();
  std::stop_source caller;
  auto call = start(setup(turnstile), stubborn(), caller.get_token());
  ASSERT_TRUE(test::eventually([&] { return turnstile->waitingCount() == 1; }));
  caller.request_stop();
  ASSERT_TRUE(test::settles(call));
  EXPECT_EQ(call.get().kind(), Kind::cancelled);
  EXPECT_FALSE(ran->load());
  EXPECT_TRUE(recordedOutcomes().empty());
  turnstile->release(*held);
}

TEST_F(ServiceCallTest, CancelledWhileTheOperationRuns) {
  std::stop_source caller;
  auto call = start(setup(turnstile), stubborn(), caller.get_token());
  ASSERT_TRUE(test::eventually([&] { return ran->load(); }));
  caller.request_stop();
  ASSERT_TRUE(test::settles(call));
  EXPECT_EQ(call.get().kind(), Kind::cancelled);
  EXPECT_TRUE(recordedOutcomes().empty());
  gate.open();
  ASSERT_TRUE(test::eventually([&] { return sawStop->load(); }));
}

TEST_F(ServiceCallTest, AlreadyCancelledCallerTakesNoTurn) {
  std::stop_source caller;
  caller.request_stop();
  const auto result = callService<int>(setup(turnstile), stubborn(), caller.get_token());
  EXPECT_EQ(result.kind(), Kind::cancelled);
  EXPECT_FALSE(ran->load());
  EXPECT_TRUE(clock.started().empty());  // no cap task, no deadline
  EXPECT_TRUE(recordedOutcomes().empty());
}

TEST_F(ServiceCallTest, LanguageModelTakesTurnsAtTheSharedTurnstile) {
  const auto held = ServiceTurnstile::appleLanguageModel()->tryAcquire();
  ASSERT_TRUE(held);
  auto call = start(setup(nullptr, SystemService::languageModel), stubborn());
  ASSERT_TRUE(clock.waitForStarted(1));
  clock.advance(5s);
  ASSERT_TRUE(test::settles(call));
  EXPECT_EQ(call.get().kind(), Kind::timedOut);
  EXPECT_FALSE(ran->load());
  ServiceTurnstile::appleLanguageModel()->release(*held);
}

TEST_F(ServiceCallTest, OtherServicesWithoutTurnstileRunWithoutTurn) {
  const auto result = callService<int>(setup(nullptr, SystemService::speech), [](std::stop_token) { return 7; });
  EXPECT_EQ(result.kind(), Kind::ok);
  ASSERT_TRUE(clock.waitForStarted(1));
  EXPECT_EQ(clock.started(), std::vector<std::chrono::milliseconds>{5s});  // the limit only, no cap task
}

}  // namespace
}  // namespace zandurex
