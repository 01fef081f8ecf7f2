#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

// One recorded outcome and the state keys it must leave behind.
struct Event {
  std::string outcome;
  json subject;  // null: no subject
  double at;
  json expect;  // subset of the answer's "state", plus "permission" when given
};

struct Scenario {
  std::string name;
  std::vector<Event> events;
};

class ServiceHealthRecord : public testing::TestWithParam<Scenario> {};

// Feeds the events through the record function the way the application's
// guard does: the state of each answer goes into the next request.
TEST_P(ServiceHealthRecord, UpdatesPillar) {
  json state = nullptr;
  for (std::size_t i = 0; i < GetParam().events.size(); ++i) {
    const auto& event = GetParam().events[i];
    const json request = {{"outcome", event.outcome}, {"subject", event.subject}, {"at", event.at}, {"state", state}};
    const auto answer = test::call(kolvi_service_health_record, request.dump().c_str());
    ASSERT_TRUE(answer.has_value()) << "event " << i;
    const auto parsed = json::parse(*answer);
    state = parsed["state"];
    for (const auto& [key, value] : event.expect.items()) {
      const auto& actual = key == "permission" ? parsed["permission"] : state[key];
      EXPECT_EQ(actual, value) << "event " << i << ", key " << key;
    }
  }
}

json paused(double until) { return {{"kind", "paused"}, {"until", until}}; }
const json kGo = {{"kind", "go"}};

const Scenario kScenarios[] = {
    {"LadderClimbsAndStaysOnTop",
     {{"timedOut", nullptr, 0, {{"pausedUntil", 120.0}, {"step", 1}, {"permission", paused(120.0)}}},
      {"timedOut", nullptr, 500, {{"pausedUntil", 800.0}, {"step", 2}}},
      {"crashed", nullptr, 1000, {{"pausedUntil", 2500.0}, {"step", 3}}},
      {"timedOut", nullptr, 1599, {{"pausedUntil", 3099.0}, {"step", 3}, {"lastFailureAt", 1599.0}}}}},
    {"QuietResetAtSixHundredSeconds",
     {{"timedOut", nullptr, 0, {{"step", 1}}},
      {"timedOut", nullptr, 599, {{"pausedUntil", 899.0}, {"step", 2}}},
      {"timedOut", nullptr, 1199, {{"pausedUntil", 1319.0}, {"step", 1}}}}},
    {"QuietResetWithoutNewPauseClearsPause",
     {{"timedOut", nullptr, 0, {{"step", 1}}},
      {"missing", nullptr, 600, {{"pausedUntil", nullptr}, {"step", 0}, {"lastFailureAt", nullptr}}}}},
    {"TwoSubjectsRefusedWithinWindow",
     {{"refused", "de", 0, {{"pausedUntil", nullptr}, {"lastRefusalSubject", "de"}, {"lastRefusalAt", 0.0}}},
      {"refused",
       "fr",
       10,
       {{"pausedUntil", 130.0}, {"step", 1}, {"lastRefusalSubject", nullptr}, {"lastRefusalAt", nullptr}}}}},
    {"TwoSubjectsRefusedPastWindow",
     {{"refused", "de", 0, {}},
      {"refused",
       "fr",
       10.5,
       {{"pausedUntil", nullptr},
        {"step", 0},
        {"lastRefusalSubject", "fr"},
        {"lastRefusalAt", 10.5},
        {"lastFailureAt", 10.5},
        {"permission", kGo}}}}},
    {"SameSubjectOnlyMovesRefusalTime",
     {{"refused", "de", 0, {}},
      {"refused", "de", 5, {{"pausedUntil", nullptr}, {"lastRefusalSubject", "de"}, {"lastRefusalAt", 5.0}}}}},
    {"RefusedWithoutSubjectRemembersNothing",
     {{"refused", nullptr, 3, {{"pausedUntil", nullptr}, {"lastRefusalSubject", nullptr}, {"lastFailureAt", 3.0}}}}},
    {"RefusingWhatWorkedPausesAtOnce",
     {{"ok", "de", 0, {{"successfulSubjects", {"de"}}}},
      {"ok", "de", 1, {{"successfulSubjects", {"de"}}}},
      {"refused", "de", 2, {{"pausedUntil", 122.0}, {"step", 1}}}}},
    {"OkKeepsPauseAndStep",
     {{"timedOut", nullptr, 0, {}},
      {"ok", "x", 60, {{"pausedUntil", 120.0}, {"step", 1}, {"permission", paused(120.0)}}},
      {"ok", nullptr, 120, {{"pausedUntil", 120.0}, {"permission", kGo}}}}},
    {"MissingClearsRefusalKeepsFailureTime",
     {{"refused", "de", 0, {}},
      {"missing", "de", 1, {{"lastRefusalSubject", nullptr}, {"lastRefusalAt", nullptr}, {"lastFailureAt", 0.0}}}}},
};

INSTANTIATE_TEST_SUITE_P(Core, ServiceHealthRecord, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

TEST(ServiceHealthRecord, FreshStateTimedOutWritesEveryKey) {
  EXPECT_EQ(test::call(kolvi_service_health_record, R"({"outcome":"timedOut","at":1000})"),
            R"({"permission":{"kind":"paused","until":1120.0},"state":{"lastFailureAt":1000.0,"lastRefusalAt":null,)"
            R"("lastRefusalSubject":null,"pausedUntil":1120.0,"step":1,"successfulSubjects":[]}})");
}

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: null answer
};

class ServiceHealthPermission : public testing::TestWithParam<Row> {};

TEST_P(ServiceHealthPermission, Decides) {
  EXPECT_EQ(test::call(kolvi_service_health_permission, GetParam().request.c_str()), GetParam().answer);
}

const Row kPermissionRows[] = {
    {"PauseEndingNowHoldsNoLonger", R"({"state":{"pausedUntil":50},"at":50})", R"({"kind":"go"})"},
    {"PausedJustBefore", R"({"state":{"pausedUntil":50},"at":49.9})", R"({"kind":"paused","until":50.0})"},
    {"FreshStateGoes", R"({"at":0})", R"({"kind":"go"})"},
    {"StateAsStringIsFresh", R"({"state":"broken","at":0})", R"({"kind":"go"})"},
    {"DamagedSubjectListIsEmpty", R"({"state":{"successfulSubjects":"x","pausedUntil":9},"at":0})",
     R"({"kind":"paused","until":9.0})"},
    {"NegativeStepRefused", R"({"state":{"step":-1},"at":0})", std::nullopt},
    {"FractionalStepRefused", R"({"state":{"step":1.5},"at":0})", std::nullopt},
    {"PausedUntilAsStringRefused", R"({"state":{"pausedUntil":"50"},"at":0})", std::nullopt},
    {"RefusalSubjectAsNumberRefused", R"({"state":{"lastRefusalSubject":5},"at":0})", std::nullopt},
    {"AtMissingRefused", R"({"state":{}})", std::nullopt},
    {"AtAsStringRefused", R"({"at":"0"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ServiceHealthPermission, testing::ValuesIn(kPermissionRows),
                         [](const auto& info) { return info.param.name; });

class ServiceHealthRecordRefusal : public testing::TestWithParam<Row> {};

TEST_P(ServiceHealthRecordRefusal, RefusesRequest) {
  EXPECT_EQ(test::call(kolvi_service_health_record, GetParam().request.c_str()), std::nullopt);
}

const Row kRecordRefusals[] = {
    {"UnknownOutcome", R"({"outcome":"Refused","at":0})", std::nullopt},
    {"OutcomeMissing", R"({"at":0})", std::nullopt},
    {"SubjectAsNumber", R"({"outcome":"ok","subject":1,"at":0})", std::nullopt},
    {"AtMissing", R"({"outcome":"ok"})", std::nullopt},
    {"MistypedStateKey", R"({"outcome":"ok","at":0,"state":{"lastFailureAt":true}})", std::nullopt},
    {"ArrayRequest", "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ServiceHealthRecordRefusal, testing::ValuesIn(kRecordRefusals),
                         [](const auto& info) { return info.param.name; });

TEST(ServiceHealthConstants, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_service_health_constants),
            R"({"ladder":[120.0,300.0,1500.0],"outcomes":["ok","missing","notForThisMac","permanentlyRefused",)"
            R"("crashed","timedOut","refused"],"patternTwoWindow":10.0,"quietReset":600.0})");
}

}  // namespace
}  // namespace kolvi
