#include <gtest/gtest.h>

#include "network/NetworkPolicy.h"

namespace zandurex {
namespace {

using Purpose = NetworkPolicy::Purpose;

struct RefusalCodeRow {
  std::string name;
  std::string answer;
  std::string request;
  std::string code;
};

class RefusalCode : public testing::TestWithParam<RefusalCodeRow> {};

TEST_P(RefusalCode, FirstNonEmptyTextField) {
  const auto object = JSONValue::decode(GetParam().answer).json().get<JSONValue::Object>();
  EXPECT_EQ(NetworkPolicy::refusalCode(object, GetParam().request), GetParam().code);
}

const RefusalCodeRow kRefusalCodeRows[] = {
    {"EmptyCodeFallsToMessage", R"({"code":"","message":"Wrong password"})", "signIn", "Wrong password"},
    {"NumberCodeFallsToMessage", R"({"code":401,"message":"Wrong password"})", "signIn", "Wrong password"},
    {"CodeFirst", R"({"code":"INVALID","message":"Wrong password"})", "signIn", "INVALID"},
    {"EmptyAnswer", R"({})", "signIn", ""},
    {"SignUpIgnoresCode", R"({"code":"EMAIL_TAKEN"})", "signUp", ""},
    {"SignUpReadsError", R"({"error":"EMAIL_TAKEN","code":"x"})", "signUp", "EMAIL_TAKEN"},
    {"NullAndObjectPassedOver", R"({"code":null,"message":{"text":"x"}})", "signIn", ""},
};

INSTANTIATE_TEST_SUITE_P(Network, RefusalCode, testing::ValuesIn(kRefusalCodeRows),
                         [](const auto& info) { return info.param.name; });

struct AdmissionRow {
  std::string name;
  Purpose purpose;
  std::optional<bool> statistics;
  std::optional<bool> report;
  bool allowed;
  std::string reason;
};

class Admission : public testing::TestWithParam<AdmissionRow> {};

TEST_P(Admission, FollowsTheConsents) {
  const auto& row = GetParam();
  const auto admission = NetworkPolicy::admission(row.purpose, row.statistics, row.report);
  EXPECT_EQ(admission.allowed, row.allowed);
  EXPECT_EQ(admission.reason, row.reason);
}

const AdmissionRow kAdmissionRows[] = {
    {"ReportUndecided", Purpose::report, std::nullopt, std::nullopt, false, "noReportConsent"},
    {"ReportRefused", Purpose::report, std::nullopt, false, false, "noReportConsent"},
    {"ReportGiven", Purpose::report, std::nullopt, true, true, "allowed"},
    {"UsageNeedsStatistics", Purpose::usage, std::nullopt, true, false, "noStatisticsConsent"},
    {"UsageGiven", Purpose::usage, true, std::nullopt, true, "allowed"},
    {"CatalogNeedsNothing", Purpose::catalog, false, false, true, "allowed"},
};

INSTANTIATE_TEST_SUITE_P(Network, Admission, testing::ValuesIn(kAdmissionRows),
                         [](const auto& info) { return info.param.name; });

TEST(NetworkPolicyTest, UsageSendsNoOriginAndKeepsNoCookies) {
  const auto rules = NetworkPolicy::rules(Purpose::usage);
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->origin, std::nullopt);
  EXPECT_FALSE(rules->cookies);
  EXPECT_EQ(rules->requestTimeoutSeconds, 20);
}

TEST(NetworkPolicyTest, EndpointsBuildHttpsAddresses) {
  const auto anonymous = NetworkPolicy::endpoint("usageAnonymous");
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(anonymous->purpose, "usage");
  EXPECT_EQ(NetworkPolicy::url(*anonymous), "https://" + anonymous->host + "/api/telemetry/anon-events");
  EXPECT_EQ(NetworkPolicy::endpoint("noSuchRequest"), std::nullopt);
}

TEST(NetworkPolicyTest, AnswersOfTheAccountFlows) {
  EXPECT_EQ(NetworkPolicy::outcome(403, "verify_email"), NetworkPolicy::Outcome::emailNotVerified);
  EXPECT_EQ(NetworkPolicy::signUpOutcome(400, "BAD_PROOF"), "badProof");
  EXPECT_EQ(NetworkPolicy::entry(NetworkPolicy::EntryStep::signIn, "invalidCredentials"), "tryRegister");
  EXPECT_EQ(NetworkPolicy::entry(NetworkPolicy::EntryStep::registration, "emailTaken"), "invalidCredentials");
  EXPECT_EQ(NetworkPolicy::refusalFields("signUp"), std::vector<std::string>{"error"});
}

}  // namespace
}  // namespace zandurex
