#include <gtest/gtest.h>

#include <set>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"
#include "network_endpoints/Hosts.h"

namespace kolvi {
namespace {

using network_endpoints::HostRole;

struct EndpointRow {
  std::string name;
  std::string what;
  HostRole host;
  std::string method;
  std::string path;
  std::string purpose;
};

class NetworkEndpoint : public testing::TestWithParam<EndpointRow> {};

TEST_P(NetworkEndpoint, AnswersTheRow) {
  const auto& row = GetParam();
  const auto answer = test::call(kolvi_network_endpoint, (R"({"what":")" + row.what + R"("})").c_str());
  const Json expected{{"host", network_endpoints::host_name(row.host)},
                      {"method", row.method},
                      {"path", row.path},
                      {"purpose", row.purpose}};
  EXPECT_EQ(answer, expected.dump());
}

const EndpointRow kEndpointRows[] = {
    {"PlaceholderLeftInPath", "huntReport", HostRole::AccountApi, "GET", "api/bug-hunt/reports/{number}", "hunt"},
    {"PreferencesRead", "emailPreferencesGet", HostRole::AccountApi, "GET", "api/account/zandurex/email-preferences",
     "account"},
    {"PreferencesWriteSharesPath", "emailPreferencesSet", HostRole::AccountApi, "POST",
     "api/account/zandurex/email-preferences", "account"},
    {"HuntMePatchSharesPath", "huntMePatch", HostRole::AccountApi, "PATCH", "api/bug-hunt/me", "hunt"},
    {"VersionFileOnWebSite", "version", HostRole::Website, "GET", "version.json", "version"},
    {"ModelFileOnContentHost", "translationModelFile", HostRole::Content, "GET", "translation/{model}/{file}", "model"},
    {"AnonymousUsage", "usageAnonymous", HostRole::AccountApi, "POST", "api/telemetry/anon-events", "usage"},
    {"WindowsFeedKept", "windowsUpdateFeed", HostRole::Content, "GET", "downloads/windows/appcast.json", "version"},
    {"LinuxFeed", "linuxUpdateFeed", HostRole::Content, "GET", "downloads/linux/appcast.json", "version"},
};

INSTANTIATE_TEST_SUITE_P(Core, NetworkEndpoint, testing::ValuesIn(kEndpointRows),
                         [](const auto& info) { return info.param.name; });

class NetworkEndpointRefused : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(NetworkEndpointRefused, AnswersNull) {
  EXPECT_EQ(test::call(kolvi_network_endpoint, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRefusedRows[] = {
    {"CaseDiffers", R"({"what":"HuntReport"})", std::nullopt},
    {"LeadingSpace", R"({"what":" huntReport"})", std::nullopt},
    {"NumberName", R"({"what":5})", std::nullopt},
    {"NullName", R"({"what":null})", std::nullopt},
    {"Missing", R"({})", std::nullopt},
    {"NotAnObject", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, NetworkEndpointRefused, testing::ValuesIn(kRefusedRows), test::row_name);

TEST(NetworkEndpoints, ListsEveryNameOnceInTableOrder) {
  const auto names = Json::parse(test::call_constant(kolvi_network_endpoints)).at("endpoints");
  ASSERT_EQ(names.size(), 31u);
  EXPECT_EQ(names.front(), "googleStart");
  EXPECT_EQ(names[29], "windowsUpdateFeed");
  EXPECT_EQ(names.back(), "linuxUpdateFeed");
  std::set<std::string> seen;
  for (const auto& name : names) {
    EXPECT_TRUE(seen.insert(name.get<std::string>()).second) << name;
    EXPECT_NE(test::call(kolvi_network_endpoint, Json{{"what", name}}.dump().c_str()), std::nullopt) << name;
  }
}

TEST(NetworkEndpoints, HostsAreBareNames) {
  for (const auto role : {HostRole::AccountApi, HostRole::Content, HostRole::Website}) {
    const auto host = network_endpoints::host_name(role);
    EXPECT_FALSE(host.empty());
    EXPECT_EQ(host.find_first_of(":/ "), std::string_view::npos) << host;
  }
}

}  // namespace
}  // namespace kolvi
