#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class NetworkAdmission : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(NetworkAdmission, AdmitsByConsent) {
  EXPECT_EQ(test::call(kolvi_network_admission, GetParam().request.c_str()), GetParam().answer);
}

constexpr auto kAllowed = R"({"allowed":true,"reason":"allowed"})";
constexpr auto kNoStatistics = R"({"allowed":false,"reason":"noStatisticsConsent"})";
constexpr auto kNoReport = R"({"allowed":false,"reason":"noReportConsent"})";

const test::AnswerRow kRows[] = {
    {"AccountNeedsNoConsent", R"({"purpose":"account"})", kAllowed},
    {"CatalogNeedsNoConsent", R"({"purpose":"catalog","statisticsConsent":false,"reportConsent":false})", kAllowed},
    {"ModelNeedsNoConsent", R"({"purpose":"model"})", kAllowed},
    {"VersionNeedsNoConsent", R"({"purpose":"version"})", kAllowed},
    {"RegistryNeedsNoConsent", R"({"purpose":"registry"})", kAllowed},
    {"UsageWithoutConsent", R"({"purpose":"usage"})", kNoStatistics},
    {"UsageWithConsent", R"({"purpose":"usage","statisticsConsent":true})", kAllowed},
    {"UsageReportConsentDoesNotCount", R"({"purpose":"usage","reportConsent":true})", kNoStatistics},
    {"SignedInUsageWithoutConsent", R"({"purpose":"usageSignedIn","statisticsConsent":false})", kNoStatistics},
    {"SignedInUsageWithConsent", R"({"purpose":"usageSignedIn","statisticsConsent":true})", kAllowed},
    {"ReportNullConsent", R"({"purpose":"report","reportConsent":null})", kNoReport},
    {"ReportWithConsent", R"({"purpose":"report","reportConsent":true})", kAllowed},
    {"HuntNeedsReportConsent", R"({"purpose":"hunt","statisticsConsent":true})", kNoReport},
    {"HuntWithConsent", R"({"purpose":"hunt","reportConsent":true})", kAllowed},
    {"UnknownPurpose", R"({"purpose":"telemetry","statisticsConsent":true,"reportConsent":true})",
     R"({"allowed":false,"reason":"unknownPurpose"})"},
    {"PurposeCaseDiffers", R"({"purpose":"Usage"})", R"({"allowed":false,"reason":"unknownPurpose"})"},
    {"ConsentAsText", R"({"purpose":"report","reportConsent":"yes"})", std::nullopt},
    {"ConsentAsNumber", R"({"purpose":"account","statisticsConsent":1})", std::nullopt},
    {"PurposeMissing", R"({"statisticsConsent":true})", std::nullopt},
    {"PurposeNotText", R"({"purpose":["usage"]})", std::nullopt},
    {"NotAnObject", R"(null)", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, NetworkAdmission, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
