#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

std::optional<std::string> url(const std::string& name) {
  const auto answer = test::call(kolvi_site_page, json{{"name", name}}.dump().c_str());
  if (!answer) return std::nullopt;
  return json::parse(*answer)["url"].get<std::string>();
}

struct Row {
  std::string name;
  std::string page;
  std::string path;  // after the https host
};

class SitePage : public testing::TestWithParam<Row> {};

// Hosts are build settings; the page fixes scheme, path and query.
TEST_P(SitePage, BuildsAddress) {
  const auto address = url(GetParam().page);
  ASSERT_TRUE(address.has_value());
  std::smatch match;
  ASSERT_TRUE(std::regex_match(*address, match, std::regex("https://([A-Za-z0-9.-]+)(/.*)"))) << *address;
  EXPECT_EQ(match[2], GetParam().path);
}

const Row kRows[] = {
    {"SignUp", "signUp", "/auth/signup"},
    {"ForgotPassword", "forgotPassword", "/auth/forgot-password"},
    {"OwnerKeepsQueryOrder", "owner", "/?utm_source=zandurex-app&utm_medium=app&utm_campaign=about"},
};

INSTANTIATE_TEST_SUITE_P(Core, SitePage, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(SitePages, ListedNamesAllResolve) {
  const auto names = json::parse(test::call_constant(kolvi_site_pages));
  EXPECT_EQ(names, json::parse(R"(["signUp","forgotPassword","owner"])"));
  for (const auto& name : names) EXPECT_TRUE(url(name).has_value()) << name;
}

TEST(SitePages, SignUpAndPasswordShareTheWebSite) {
  const auto signUp = *url("signUp");
  const auto password = *url("forgotPassword");
  EXPECT_EQ(signUp.substr(0, signUp.find("/auth/")), password.substr(0, password.find("/auth/")));
}

TEST(SitePages, Refusals) {
  EXPECT_EQ(url("SignUp"), std::nullopt);
  EXPECT_EQ(url("forgot-password"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_site_page, R"({"name":1})"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_site_page, R"({})"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_site_page, R"(["owner"])"), std::nullopt);
}

}  // namespace
}  // namespace kolvi
