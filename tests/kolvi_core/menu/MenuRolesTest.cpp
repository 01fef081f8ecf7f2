#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

// Roles written as one space-separated line, in menu order.
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

const std::string kBase =
    "brand separator plainDictation translatedDictation promptDictation separator recordMeeting subtitlesToggle "
    "separator translateUnderCursor pasteLast separator recentTranscriptions settings separator quit bottomSpacer";

const std::string kAllFlags =
    R"("hasPermissionsWarning":true,"hasHotkeyWarning":true,"hasReportWindow":true,"hasFeatureRequestWindow":true,)"
    R"("hasKeyboardReport":true,"hasAutoKeyboard":true,"hasKeyboardTemplates":true,"hasDemo":true,)"
    R"("hasFirstDictationHint":true)";

struct RolesRow {
  std::string name;
  std::string request;
  std::string roles;
};

class MenuRoles : public testing::TestWithParam<RolesRow> {};

TEST_P(MenuRoles, OrdersRows) {
  const auto answer = test::call(kolvi_menu_roles, GetParam().request.c_str());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(json::parse(*answer)["roles"].get<std::vector<std::string>>(), split(GetParam().roles));
}

const RolesRow kRolesRows[] = {
    {"EmptyRequestIsTheBase", "{}", kBase},
    {"NullFlagCountsAsFalse", R"({"hasDemo":null})", kBase},
    {"TemplatesNeedAutoKeyboard", R"({"hasKeyboardTemplates":true})", kBase},
    {"EveryFlagWithBugHunt", "{" + kAllFlags + R"(,"hasReports":true,"hunt":{"points":40,"signedIn":true}})",
     "brand separator permissionsWarning separator hotkeyWarning separator firstDictationHint plainDictation "
     "translatedDictation promptDictation separator recordMeeting subtitlesToggle separator translateUnderCursor "
     "pasteLast autoKeyboardToggle autoKeyboardUndo templatePicker separator huntHeader myReports newBugReport "
     "suggestFeature reportLastDictation reportKeyboard separator recentTranscriptions settings demo separator quit "
     "bottomSpacer"},
    {"EveryFlagWithoutBugHunt", "{" + kAllFlags + "}",
     "brand separator permissionsWarning separator hotkeyWarning separator firstDictationHint plainDictation "
     "translatedDictation promptDictation separator recordMeeting subtitlesToggle separator translateUnderCursor "
     "pasteLast autoKeyboardToggle autoKeyboardUndo templatePicker separator reportLastDictation reportKeyboard "
     "suggestFeature separator recentTranscriptions settings demo separator quit bottomSpacer"},
    {"BugHuntWithoutKeyboardReportAfterAutoKeyboard", R"({"hasAutoKeyboard":true,"hasReports":true})",
     "brand separator plainDictation translatedDictation promptDictation separator recordMeeting subtitlesToggle "
     "separator translateUnderCursor pasteLast autoKeyboardToggle autoKeyboardUndo separator huntHeader myReports "
     "newBugReport suggestFeature reportLastDictation separator recentTranscriptions settings separator quit "
     "bottomSpacer"},
    {"KeyboardReportAlone", R"({"hasKeyboardReport":true})",
     "brand separator plainDictation translatedDictation promptDictation separator recordMeeting subtitlesToggle "
     "separator translateUnderCursor pasteLast separator reportKeyboard separator recentTranscriptions settings "
     "separator quit bottomSpacer"},
    {"FeatureRequestAlone", R"({"hasFeatureRequestWindow":true})",
     "brand separator plainDictation translatedDictation promptDictation separator recordMeeting subtitlesToggle "
     "separator translateUnderCursor pasteLast separator suggestFeature separator recentTranscriptions settings "
     "separator quit bottomSpacer"},
    {"ReportWindowAndFeatureRequest", R"({"hasReportWindow":true,"hasFeatureRequestWindow":true})",
     "brand separator plainDictation translatedDictation promptDictation separator recordMeeting subtitlesToggle "
     "separator translateUnderCursor pasteLast separator reportLastDictation suggestFeature separator "
     "recentTranscriptions settings separator quit bottomSpacer"},
    {"BadHuntIgnoredWithoutReports", R"({"hunt":{"unread":-1}})", kBase},
};

INSTANTIATE_TEST_SUITE_P(Core, MenuRoles, testing::ValuesIn(kRolesRows),
                         [](const auto& info) { return info.param.name; });

struct HuntRow {
  std::string name;
  std::string request;
  std::optional<std::string> hunt;  // the answer's "hunt" text; nothing: null answer
};

class MenuHunt : public testing::TestWithParam<HuntRow> {};

TEST_P(MenuHunt, LabelsReportRows) {
  const auto answer = test::call(kolvi_menu_roles, GetParam().request.c_str());
  if (!GetParam().hunt) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(json::parse(*answer)["hunt"], json::parse(*GetParam().hunt));
}

std::string hunt_answer(const std::string& header, const std::string& myReports) {
  return R"({"group":true,"labels":{"huntHeader":)" + header + R"(,"myReports":)" + myReports +
         R"(,"newBugReport":{"args":{},"key":"menu.newBugReport"},)"
         R"("reportKeyboard":{"args":{},"key":"menu.hunt.reportKeyboard"},)"
         R"("reportLastDictation":{"args":{},"key":"menu.hunt.reportLastDictation"},)"
         R"("suggestFeature":{"args":{},"key":"menu.hunt.suggestFeature"}}})";
}

const std::string kPlainHeader = R"({"args":{},"key":"menu.hunt.header"})";
const std::string kPlainMyReports = R"({"args":{},"key":"menu.myReports"})";

const HuntRow kHuntRows[] = {
    {"HuntAbsent", R"({"hasReports":true})", hunt_answer(kPlainHeader, kPlainMyReports)},
    {"SignedOutHidesPoints", R"({"hasReports":true,"hunt":{"points":7}})", hunt_answer(kPlainHeader, kPlainMyReports)},
    {"SignedInDefaultThreshold", R"({"hasReports":true,"hunt":{"points":40,"signedIn":true}})",
     hunt_answer(R"({"args":{"points":40,"threshold":100},"key":"menu.hunt.header.points"})", kPlainMyReports)},
    {"ZeroThresholdShowsDefault", R"({"hasReports":true,"hunt":{"points":-3,"threshold":0,"signedIn":true}})",
     hunt_answer(R"({"args":{"points":-3,"threshold":100},"key":"menu.hunt.header.points"})", kPlainMyReports)},
    {"NegativeThresholdShowsDefault", R"({"hasReports":true,"hunt":{"threshold":-5,"signedIn":true}})",
     hunt_answer(R"({"args":{"points":0,"threshold":100},"key":"menu.hunt.header.points"})", kPlainMyReports)},
    {"UnreadCounted", R"({"hasReports":true,"hunt":{"unread":18446744073709551615}})",
     hunt_answer(kPlainHeader, R"({"args":{"unread":18446744073709551615},"key":"menu.myReports.unread"})")},
    {"ThresholdWithFractionRefused", R"({"hasReports":true,"hunt":{"threshold":12.0}})", std::nullopt},
    {"PointsAboveInt64Refused", R"({"hasReports":true,"hunt":{"points":9223372036854775808}})", std::nullopt},
    {"NegativeUnreadRefused", R"({"hasReports":true,"hunt":{"unread":-1}})", std::nullopt},
    {"SignedInAsStringRefused", R"({"hasReports":true,"hunt":{"signedIn":"yes"}})", std::nullopt},
    {"HuntAsArrayRefused", R"({"hasReports":true,"hunt":[]})", std::nullopt},
    {"FlagAsStringRefused", R"({"hasDemo":"true"})", std::nullopt},
    {"UnconsultedFlagStillChecked", R"({"hasReports":true,"hasReportWindow":1})", std::nullopt},
    {"ArrayRequestRefused", "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, MenuHunt, testing::ValuesIn(kHuntRows),
                         [](const auto& info) { return info.param.name; });

TEST(MenuRoles, NoHuntWithoutReports) {
  EXPECT_FALSE(json::parse(*test::call(kolvi_menu_roles, "{}")).contains("hunt"));
}

TEST(MenuLists, BaseOrderAndLabelKeys) {
  const auto lists = json::parse(test::call_constant(kolvi_menu_lists));
  EXPECT_EQ(lists["base"].get<std::vector<std::string>>(), split(kBase));
  EXPECT_EQ(lists["labelKeys"].size(), 21u);
  EXPECT_EQ(lists["labelKeys"]["autoKeyboardToggle"], "menu.autoKeyboard");
  EXPECT_EQ(lists["labelKeys"]["permissionsWarning"], "menu.missingPermissions");
  EXPECT_FALSE(lists["labelKeys"].contains("huntHeader"));
}

}  // namespace
}  // namespace kolvi
