#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "service/ServiceHealth.h"

namespace zandurex {
namespace {

constexpr double kStart = 1'000'000.0;

struct Step {
  double at;  // seconds after the start
  ServiceOutcome outcome;
  std::optional<std::string> subject;
  std::optional<double> pausedUntil;  // seconds after the start; nothing: go
};

struct LadderRow {
  std::string name;
  std::vector<Step> steps;
};

class HealthLadder : public testing::TestWithParam<LadderRow> {};

TEST_P(HealthLadder, PermissionAfterEachRecord) {
  double now = kStart;
  ServiceHealth health([&] { return now; });
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    now = kStart + step.at;
    const auto expected =
        step.pausedUntil ? ServicePermission::paused(kStart + *step.pausedUntil) : ServicePermission::go();
    EXPECT_EQ(health.record(step.outcome, SystemService::speech, step.subject), expected) << "step " << i;
    EXPECT_EQ(health.begin(SystemService::speech), expected) << "step " << i;
  }
}

using O = ServiceOutcome;
const std::optional<std::string> kNone;

const LadderRow kLadderRows[] = {
    {"CrashPausesTwoMinutes", {{0, O::crashed, kNone, 120}}},
    {"TimeoutsClimbTheLadder",
     {{0, O::timedOut, kNone, 120}, {120, O::timedOut, kNone, 420}, {420, O::timedOut, kNone, 1920}}},
    {"FailureWithinQuietTimeAtTopRepeatsLongestPause",
     {{0, O::timedOut, kNone, 120},
      {120, O::timedOut, kNone, 420},
      {420, O::timedOut, kNone, 1920},
      {1000, O::crashed, kNone, 2500}}},
    {"QuietTimeRestartsTheLadder",
     {{0, O::timedOut, kNone, 120},
      {120, O::timedOut, kNone, 420},
      {420, O::timedOut, kNone, 1920},
      {1920, O::timedOut, kNone, 2040}}},
    {"OkDoesNotShortenAPause", {{0, O::crashed, kNone, 120}, {10, O::ok, kNone, 120}}},
    {"RefusedAfterSuccessOfTheSubjectPauses", {{0, O::ok, "en-ru", std::nullopt}, {5, O::refused, "en-ru", 125}}},
    {"TwoSubjectsRefusedWithinTenSecondsPause", {{0, O::refused, "a", std::nullopt}, {5, O::refused, "b", 125}}},
    {"OneSubjectRefusedTwiceDoesNotPause", {{0, O::refused, "a", std::nullopt}, {5, O::refused, "a", std::nullopt}}},
    {"TwoSubjectsElevenSecondsApartDoNotPause",
     {{0, O::refused, "a", std::nullopt}, {11, O::refused, "b", std::nullopt}}},
    {"RefusedWithoutSubjectNeverPauses", {{0, O::refused, kNone, std::nullopt}, {1, O::refused, kNone, std::nullopt}}},
    {"NeutralOutcomesNeverPause",
     {{0, O::missing, "a", std::nullopt},
      {1, O::notForThisMac, "a", std::nullopt},
      {2, O::permanentlyRefused, "a", std::nullopt}}},
};

INSTANTIATE_TEST_SUITE_P(Service, HealthLadder, testing::ValuesIn(kLadderRows),
                         [](const auto& info) { return info.param.name; });

TEST(ServiceHealthTest, NewInstanceAllowsEveryService) {
  ServiceHealth health;
  for (const auto service : allSystemServices) EXPECT_TRUE(health.begin(service).isGo()) << rawValue(service);
  EXPECT_TRUE(health.recentFailures().empty());
  EXPECT_TRUE(health.recentRecoveries().empty());
}

TEST(ServiceHealthTest, PauseEndsAtItsInstant) {
  double now = kStart;
  ServiceHealth health([&] { return now; });
  health.record(ServiceOutcome::crashed, SystemService::translation);
  now = kStart + 119.5;
  EXPECT_EQ(health.begin(SystemService::translation), ServicePermission::paused(kStart + 120));
  EXPECT_TRUE(health.begin(SystemService::speech).isGo());
  now = kStart + 120;
  EXPECT_TRUE(health.begin(SystemService::translation).isGo());
}

TEST(ServiceHealthTest, CrashCrashOkIsOneRecoveryFromTheFirstCrash) {
  double now = kStart;
  std::vector<ServiceRecovery> told;
  ServiceHealth health([&] { return now; }, [&](const ServiceRecovery& recovery) { told.push_back(recovery); });
  health.record(ServiceOutcome::crashed, SystemService::localLanguageModel, "model-a", "runtime#3");
  now += 30;
  health.record(ServiceOutcome::crashed, SystemService::localLanguageModel, "model-a");
  now += 200;
  health.record(ServiceOutcome::ok, SystemService::localLanguageModel, "model-a");
  now += 5;
  health.record(ServiceOutcome::ok, SystemService::localLanguageModel, "model-a");

  const ServiceRecovery expected{SystemService::localLanguageModel, kStart, kStart + 230};
  ASSERT_EQ(told, std::vector<ServiceRecovery>{expected});
  EXPECT_EQ(health.recentRecoveries(), told);
  EXPECT_DOUBLE_EQ(told.front().downtime(), 230);
  const auto failures = health.recentFailures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], (ServiceFailure{SystemService::localLanguageModel, "model-a", ServiceOutcome::crashed, kStart,
                                         "runtime#3"}));
}

TEST(ServiceHealthTest, RefusalWithoutSubjectIsAFailureAndNeutralOutcomesKeepTheOutageOpen) {
  double now = kStart;
  ServiceHealth health([&] { return now; });
  health.record(ServiceOutcome::refused, SystemService::speechInstallCheck);
  for (const auto neutral :
       {ServiceOutcome::missing, ServiceOutcome::notForThisMac, ServiceOutcome::permanentlyRefused}) {
    now += 1;
    health.record(neutral, SystemService::speechInstallCheck);
  }
  EXPECT_EQ(health.recentFailures().size(), 1u);
  EXPECT_TRUE(health.recentRecoveries().empty());
  now += 1;
  health.record(ServiceOutcome::ok, SystemService::speechInstallCheck);
  EXPECT_EQ(health.recentRecoveries(),
            (std::vector<ServiceRecovery>{{SystemService::speechInstallCheck, kStart, kStart + 4}}));
}

TEST(ServiceHealthTest, RefusalWithoutSubjectCountsForTheQuietReset) {
  double now = kStart;
  ServiceHealth health([&] { return now; });
  health.record(ServiceOutcome::timedOut, SystemService::speech);
  now += 120;
  health.record(ServiceOutcome::timedOut, SystemService::speech);  // step 2 next
  now += 500;
  health.record(ServiceOutcome::refused, SystemService::speech);  // keeps the run alive
  now += 500;
  EXPECT_EQ(health.record(ServiceOutcome::crashed, SystemService::speech), ServicePermission::paused(now + 1500));
}

}  // namespace
}  // namespace zandurex
