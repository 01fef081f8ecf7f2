#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class UpdateCheck : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(UpdateCheck, ComparesWithTheServer) {
  EXPECT_EQ(test::call(kolvi_update_check, GetParam().request.c_str()), GetParam().answer);
}

constexpr auto kFailed = R"({"result":"failed"})";
constexpr auto kUpToDate = R"({"result":"upToDate"})";

const test::AnswerRow kCheckRows[] = {
    {"NumericNotTextual", R"({"currentVersion":"1.9","serverVersion":"1.10"})",
     R"({"result":"updateAvailable","version":"1.10"})"},
    {"VersionTextKeptAsReceived", R"({"currentVersion":"1.9","serverVersion":"01.10.0"})",
     R"({"result":"updateAvailable","version":"01.10.0"})"},
    {"MissingComponentIsZero", R"({"currentVersion":"1.2.0","serverVersion":"1.2"})", kUpToDate},
    {"ServerOlder", R"({"currentVersion":"2.0","serverVersion":"1.99.99"})", kUpToDate},
    {"ServerLeadingV", R"({"currentVersion":"1.0","serverVersion":"v2.0"})", kFailed},
    {"ServerNull", R"({"currentVersion":"1.0","serverVersion":null})", kFailed},
    {"ServerMissing", R"({"currentVersion":"1.0"})", kFailed},
    {"CurrentMissing", R"({"serverVersion":"2.0"})", kFailed},
    {"CurrentNotText", R"({"currentVersion":1,"serverVersion":"2.0"})", kFailed},
    {"CurrentNotAVersion", R"({"currentVersion":"dev","serverVersion":"2.0"})", kFailed},
    {"ServerNumber", R"({"currentVersion":"1.0","serverVersion":13})", std::nullopt},
    {"ServerNumberCurrentMissing", R"({"serverVersion":13})", std::nullopt},
    {"NotAnObject", R"("1.0")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, UpdateCheck, testing::ValuesIn(kCheckRows), test::row_name);

class SemanticVersion : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(SemanticVersion, ShowsAndCompares) {
  EXPECT_EQ(test::call(kolvi_semantic_version, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kSemanticRows[] = {
    {"SameWithMissingComponent", R"({"version":"1.2","other":"1.2.0"})",
     R"({"displayString":"v 1.2.0","isNewerThanOther":false,"isSameAsOther":true,"isVersion":true})"},
    {"NewerByLastComponent", R"({"version":"1.3","other":"1.2.9"})",
     R"({"displayString":"v 1.3.0","isNewerThanOther":true,"isSameAsOther":false,"isVersion":true})"},
    {"OlderByFirstComponent", R"({"version":"1.10","other":"2"})",
     R"({"displayString":"v 1.10.0","isNewerThanOther":false,"isSameAsOther":false,"isVersion":true})"},
    {"OtherNotAVersion", R"({"version":"1","other":"beta"})",
     R"({"displayString":"v 1.0.0","isNewerThanOther":null,"isSameAsOther":null,"isVersion":true})"},
    {"OtherNull", R"({"version":"01.2","other":null})",
     R"({"displayString":"v 1.2.0","isNewerThanOther":null,"isSameAsOther":null,"isVersion":true})"},
    {"FourComponentsShown", R"({"version":"1.2.3.4"})",
     R"({"displayString":"v 1.2.3.4","isNewerThanOther":null,"isSameAsOther":null,"isVersion":true})"},
    {"NotAVersion", R"({"version":"abc","other":"1.0"})", R"({"isVersion":false})"},
    {"NotAVersionOtherNotLookedAt", R"({"version":"abc","other":5})", R"({"isVersion":false})"},
    {"OtherNumber", R"({"version":"1.0","other":5})", std::nullopt},
    {"VersionMissing", R"({"other":"1.0"})", std::nullopt},
    {"VersionNumber", R"({"version":1})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, SemanticVersion, testing::ValuesIn(kSemanticRows), test::row_name);

}  // namespace
}  // namespace kolvi
