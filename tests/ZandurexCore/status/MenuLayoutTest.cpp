#include <gtest/gtest.h>

#include "bridge/CoreBridge.h"
#include "status/MenuLayout.h"

namespace zandurex {
namespace {

using Role = MenuTopLevelRole;

struct AnswerRow {
  std::string name;
  std::string answer;
  MenuLayoutAnswer expected;
};

class AnswerConversion : public testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerConversion, KeepsKnownRolesInOrderAndDegradesHuntSilently) {
  EXPECT_EQ(MenuLayout::fromAnswer(GetParam().answer), GetParam().expected);
}

const AnswerRow kAnswerRows[] = {
    {"UnknownRoleIsSkipped", R"({"roles":["brand","sparkles","separator","quit","separator"]})",
     {{Role::brand, Role::separator, Role::quit, Role::separator}, std::nullopt}},
    {"RoleMatchIsCaseSensitive", R"({"roles":["Quit","quit"]})", {{Role::quit}, std::nullopt}},
    {"HuntWithoutLabelsIsEmpty", R"({"roles":[],"hunt":{"group":true}})", {{}, MenuHuntAnswer{}}},
    {"HuntThatIsNoObjectIsNone", R"({"roles":[],"hunt":3})", {{}, std::nullopt}},
    {"LabelWithoutKeyIsDroppedAlone",
     R"({"roles":["myReports"],"hunt":{"labels":{"myReports":{"key":"menu.hunt.myReports","args":{"unread":3}},
        "newBugReport":{"args":{}},"nonsense":{"key":"x"}}}})",
     {{Role::myReports},
      MenuHuntAnswer{{{Role::myReports, HuntLabel{"menu.hunt.myReports", nlohmann::json{{"unread", 3}}}}}}}},
};

INSTANTIATE_TEST_SUITE_P(MenuLayout, AnswerConversion, testing::ValuesIn(kAnswerRows),
                         [](const auto& info) { return info.param.name; });

TEST(MenuLayoutTest, AnswerWithoutRolesIsABrokenInstallation) {
  EXPECT_THROW(MenuLayout::fromAnswer(R"({"hunt":{}})"), CoreBridge::DecodeError);
  EXPECT_THROW(MenuLayout::fromAnswer(R"({"roles":[1]})"), CoreBridge::DecodeError);
}

TEST(MenuLayoutTest, RequestHasNoHuntKeyWithoutSummary) {
  MenuSituation situation;
  situation.hasPermissionsWarning = true;
  EXPECT_EQ(MenuLayout::requestText(situation),
            R"({"hasPermissionsWarning":true,"hasHotkeyWarning":false,"hasReportWindow":false,)"
            R"("hasFeatureRequestWindow":false,"hasKeyboardReport":false,"hasAutoKeyboard":false,)"
            R"("hasKeyboardTemplates":false,"hasDemo":false,"hasFirstDictationHint":false,"hasReports":false})");
}

TEST(MenuLayoutTest, CoreRowsFromTheRealLibrary) {
  MenuSituation situation;
  situation.hasPermissionsWarning = true;
  situation.hasDemo = true;
  const auto answer = MenuLayout::layout(situation);
  ASSERT_FALSE(answer.roles.empty());
  EXPECT_EQ(answer.roles.front(), Role::brand);
  EXPECT_NE(std::find(answer.roles.begin(), answer.roles.end(), Role::permissionsWarning), answer.roles.end());
  EXPECT_NE(std::find(answer.roles.begin(), answer.roles.end(), Role::quit), answer.roles.end());
  EXPECT_FALSE(answer.hunt);  // no report rows asked for
}

TEST(MenuLayoutTest, LabelKeysCoverEveryTitledRole) {
  const auto& keys = MenuLayout::labelKeys();
  EXPECT_EQ(keys.size(), 21u);
  EXPECT_EQ(keys.at(Role::quit), "menu.quit");
  EXPECT_EQ(keys.at(Role::permissionsWarning), "menu.missingPermissions");
  for (const auto untitled : {Role::brand, Role::separator, Role::subtitlesToggle, Role::reportKeyboard,
                              Role::huntHeader, Role::bottomSpacer}) {
    EXPECT_FALSE(keys.contains(untitled)) << rawValue(untitled);
  }
}

TEST(MenuLayoutTest, HotkeyWarningNamesJoinInRefusalOrder) {
  const auto localize = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  EXPECT_EQ(MenuLayout::hotkeyWarningNames({"b", "a"}, localize), "<b>, <a>");
  EXPECT_EQ(MenuLayout::hotkeyWarningNames({}, localize), "");
}

}  // namespace
}  // namespace zandurex
