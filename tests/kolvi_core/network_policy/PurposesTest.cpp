#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"
#include "network_endpoints/Hosts.h"

namespace kolvi {
namespace {

struct PolicyRow {
  std::string purpose;
  bool cookies;
  bool authorization;
  int requestTimeout;
  int resourceTimeout;
};

class NetworkPolicy : public testing::TestWithParam<PolicyRow> {};

TEST_P(NetworkPolicy, AnswersThePurposeRules) {
  const auto& row = GetParam();
  const Json expected{
      {"authorization", row.authorization},
      {"cache", false},
      {"cookies", row.cookies},
      {"origin", row.authorization ? Json(network_endpoints::website_origin()) : Json(nullptr)},
      {"requestTimeoutSeconds", row.requestTimeout},
      {"resourceTimeoutSeconds", row.resourceTimeout},
  };
  EXPECT_EQ(test::call(kolvi_network_policy, Json{{"purpose", row.purpose}}.dump().c_str()), expected.dump());
}

const PolicyRow kPolicyRows[] = {
    {"account", true, true, 20, 40},   {"usage", false, false, 20, 40},   {"usageSignedIn", true, true, 20, 40},
    {"report", true, false, 30, 240},  {"hunt", true, true, 30, 240},     {"catalog", false, false, 15, 30},
    {"version", false, false, 15, 30}, {"model", false, false, 30, 3600}, {"registry", false, false, 5, 10},
};

INSTANTIATE_TEST_SUITE_P(Core, NetworkPolicy, testing::ValuesIn(kPolicyRows),
                         [](const auto& info) { return info.param.purpose; });

TEST(NetworkPolicy, AccountOriginIsTheWebSiteOverHttps) {
  const auto answer = Json::parse(*test::call(kolvi_network_policy, R"({"purpose":"account"})"));
  EXPECT_EQ(answer.at("origin"),
            "https://" + std::string(network_endpoints::host_name(network_endpoints::HostRole::Website)));
  EXPECT_TRUE(answer.at("requestTimeoutSeconds").is_number_integer());
}

class NetworkPolicyRefused : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(NetworkPolicyRefused, AnswersNull) {
  EXPECT_EQ(test::call(kolvi_network_policy, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRefusedRows[] = {
    {"CaseDiffers", R"({"purpose":"Account"})", std::nullopt},
    {"Null", R"({"purpose":null})", std::nullopt},
    {"Unknown", R"({"purpose":"telemetry"})", std::nullopt},
    {"Missing", R"({})", std::nullopt},
    {"NotAnObject", R"("account")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, NetworkPolicyRefused, testing::ValuesIn(kRefusedRows), test::row_name);

TEST(NetworkPurposes, PublishedListLeavesOutRegistry) {
  EXPECT_EQ(test::call_constant(kolvi_network_purposes),
            R"({"purposes":["account","usage","usageSignedIn","report","hunt","catalog","model","version"]})");
}

}  // namespace
}  // namespace kolvi
