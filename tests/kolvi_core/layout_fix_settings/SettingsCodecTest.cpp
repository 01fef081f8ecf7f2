// The layout-correction settings through the exported functions: repair of
// every key, migration of former defaults and the timing constants.
#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

std::optional<Json> call(test::RequestFunction function, const std::string& request) {
  const auto answer = test::call(function, request.c_str());
  if (!answer) return std::nullopt;
  return Json::parse(*answer);
}

Json defaults() { return *call(kolvi_layout_fix_settings_default, "{}"); }

const std::vector<std::string> kMacDefaults = {
    "com.apple.Terminal",      "com.googlecode.iterm2",         "dev.warp.Warp-Stable",    "com.mitchellh.ghostty",
    "net.kovidgoyal.kitty",    "org.alacritty",                 "com.parallels.desktop.console", "com.vmware.fusion",
    "com.utmapp.UTM",          "com.microsoft.rdc.macos",       "com.apple.ScreenSharing", "com.1password.1password",
    "com.agilebits.onepassword7", "com.bitwarden.desktop",      "org.keepassxc.keepassxc", "com.apple.keychainaccess"};

const std::vector<std::string> kMacEditors = {
    "com.apple.dt.Xcode", "com.microsoft.VSCode", "com.todesktop.230313mzl4w4u92", "com.exafunction.windsurf",
    "dev.zed.Zed", "com.jetbrains.intellij", "com.jetbrains.intellij.ce", "com.jetbrains.pycharm",
    "com.jetbrains.pycharm.ce", "com.jetbrains.WebStorm", "com.jetbrains.goland", "com.jetbrains.CLion",
    "com.jetbrains.rider", "com.jetbrains.rubymine", "com.jetbrains.PhpStorm", "com.jetbrains.datagrip",
    "com.jetbrains.fleet", "com.google.android.studio", "com.sublimetext.4", "com.panic.Nova", "com.barebones.bbedit"};

// The former macOS default, editors first so that the stored order shows.
std::vector<std::string> former_mac_default() {
  std::vector<std::string> list = kMacEditors;
  list.insert(list.end(), kMacDefaults.rbegin(), kMacDefaults.rend());
  return list;
}

TEST(LayoutFixSettings, DefaultObject) {
  const Json settings = defaults();
  Json expected = Json::parse(
      R"({"abbreviations":{"added":{"de":[],"en":[],"es":[],"fr":[],"it":[],"ru":[],"uk":[]},)"
      R"("removed":{"de":[],"en":[],"es":[],"fr":[],"it":[],"ru":[],"uk":[]}},)"
      R"("convertSelectionCombo":null,"correctionSound":"tink","doubleTapSeconds":0.35,"enabled":true,)"
      R"("fixTypos":true,"fixTyposWithContext":true,"lookBack":"sentence","neverWords":[],"onEnterTab":false,)"
      R"("pairs":["en-ru","en-uk","ru-uk"],"skipLayouts":[],"sound":false,"switchSystemLayout":true,)"
      R"("toggleCombo":null,"transformations":[],"typoCorrectionSound":"pop",)"
      R"("undo":{"combo":null,"kind":"doubleShift"}})");
  Json without_apps = settings;
  without_apps.erase("excludedApps");
  EXPECT_EQ(without_apps, expected);
  // The macOS identifiers come first, the Linux ones of the same kinds after.
  const auto apps = settings.at("excludedApps").get<std::vector<std::string>>();
  ASSERT_GT(apps.size(), kMacDefaults.size());
  EXPECT_EQ(std::vector<std::string>(apps.begin(), apps.begin() + 16), kMacDefaults);
  for (const char* linux_id : {"org.gnome.Terminal", "org.kde.konsole", "org.keepassxc.KeePassXC", "org.remmina.Remmina"}) {
    EXPECT_NE(std::find(apps.begin(), apps.end(), linux_id), apps.end()) << linux_id;
  }
  for (const char* request : {"[]", "null", "42", "\"x\""}) EXPECT_EQ(call(kolvi_layout_fix_settings_decode, request), settings);
  EXPECT_EQ(call(kolvi_layout_fix_settings_decode, "{}"), settings);
  EXPECT_EQ(call(kolvi_layout_fix_settings_clamp, "{}"), settings);
}

struct EdgeRow {
  std::string name;
  std::string key;
  Json input;  // the key's stored value
  Json expected;
};

void PrintTo(const EdgeRow& row, std::ostream* os) { *os << row.name; }

class Clamp : public testing::TestWithParam<EdgeRow> {};

TEST_P(Clamp, RepairsTheKey) {
  const auto answer = call(kolvi_layout_fix_settings_clamp, Json{{GetParam().key, GetParam().input}}.dump());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->at(GetParam().key), GetParam().expected);
  EXPECT_EQ(answer->size(), 19U);
}

Json numbered(const std::string& prefix, int count, int first = 0) {
  Json list = Json::array();
  for (int i = first; i < first + count; ++i) list.push_back(prefix + std::to_string(i));
  return list;
}

Json templates(int count, std::size_t to_length) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back({{"from", "t" + std::to_string(i)}, {"to", std::string(to_length, 'x')}});
  return list;
}

// Abbreviation edits in their stored form: every language present, the given
// lists filled in.
Json abbreviation_edits(const Json& added, const Json& removed = Json::object()) {
  Json edits;
  for (const char* language : {"de", "en", "es", "fr", "it", "ru", "uk"}) {
    edits["added"][language] = added.value(language, Json::array());
    edits["removed"][language] = removed.value(language, Json::array());
  }
  return edits;
}

const EdgeRow kEdgeRows[] = {
    {"PairsFilteredAndDeduped", "pairs", {"EN-RU", "en-ru", "en-ru", "de-ru"}, {"en-ru"}},
    {"PairsMayBeEmpty", "pairs", Json::array(), Json::array()},
    {"PairsNotAList", "pairs", "en-ru", {"en-ru", "en-uk", "ru-uk"}},
    {"SkipLayoutsKept", "skipLayouts", {"com.x.ABC", 5, "com.x.ABC", "us"}, {"com.x.ABC", "us"}},
    {"SkipLayoutsNotAList", "skipLayouts", "x", Json::array()},
    {"UndoKindOnly", "undo", {{"kind", "doubleCommand"}}, {{"combo", nullptr}, {"kind", "doubleCommand"}}},
    {"UndoLinuxDoubleAlt", "undo", {{"kind", "doubleAlt"}}, {{"combo", nullptr}, {"kind", "doubleAlt"}}},
    {"UndoUnknownKindKeepsCombo", "undo", {{"kind", "tripleShift"}, {"combo", {{"a", 1}}}},
     {{"combo", {{"a", 1}}}, {"kind", "doubleShift"}}},
    {"UndoNotAnObject", "undo", "combo", {{"combo", nullptr}, {"kind", "doubleShift"}}},
    {"ToggleComboKeptAsGiven", "toggleCombo", {{"anything", true}}, {{"anything", true}}},
    {"ToggleComboNotAnObject", "toggleCombo", 3, nullptr},
    {"SoundCaseMatters", "correctionSound", "Glass", "tink"},
    {"SoundKept", "typoCorrectionSound", "glass", "glass"},
    {"SoundNotAString", "typoCorrectionSound", 1, "pop"},
    {"FlagNotABoolean", "enabled", "true", true},
    {"ExcludedAppsCleaned", "excludedApps", {" com.apple.Terminal ", "com.apple.Terminal", 5, ""}, {"com.apple.Terminal"}},
    {"ExcludedAppsEmptyStays", "excludedApps", Json::array(), Json::array()},
    {"ExcludedAppsCutTo200", "excludedApps", numbered("app", 250), numbered("app", 200)},
    {"FormerDefaultNotMigratedByClamp", "excludedApps", former_mac_default(), former_mac_default()},
    {"NeverWordsLastOccurrenceWins", "neverWords", {" Hello ", "world", "hello"}, {"world", "hello"}},
    {"NeverWordTooLong", "neverWords", {std::string(65, 'a'), std::string(64, 'b')}, {std::string(64, 'b')}},
    {"NeverWordsKeepLast500", "neverWords", numbered("w", 600), numbered("w", 500, 100)},
    {"DoubleTapAboveRange", "doubleTapSeconds", 1, 0.6},
    {"DoubleTapBelowRange", "doubleTapSeconds", 0.1, 0.2},
    {"DoubleTapString", "doubleTapSeconds", "0.3", 0.35},
    {"LookBackHalfRoundsUp", "lookBack", 2.5, 3},
    {"LookBackZero", "lookBack", 0, 1},
    {"LookBackNine", "lookBack", 9, 5},
    {"LookBackNegative", "lookBack", -3, 1},
    {"LookBackSentence", "lookBack", "sentence", "sentence"},
    {"LookBackBoolean", "lookBack", true, "sentence"},
    {"TemplateEqualToTextSkipped", "transformations",
     Json::array({{{"from", " brb "}, {"to", "brb"}}, {{"from", "omw"}, {"to", "on my way"}}}),
     Json::array({{{"from", "omw"}, {"to", "on my way"}}})},
    {"TemplateSameTriggerSkipped", "transformations",
     Json::array({{{"from", "omw"}, {"to", "on my way"}}, {{"from", "omw"}, {"to", "other"}}, 7}),
     Json::array({{{"from", "omw"}, {"to", "on my way"}}})},
    {"TemplatesKeep1000", "transformations", templates(1001, 1), templates(1000, 1)},
    {"TemplatesTotalLimit", "transformations", templates(20, 15000), templates(13, 15000)},
    {"AbbreviationsCleaned", "abbreviations", {{"added", {{"en", {"asap", " nasa ", "asap", "ab", "a1b2"}}}}},
     abbreviation_edits({{"en", {"NASA", "ASAP"}}})},
    {"AbbreviationsWrongShape", "abbreviations", {{"added", Json::array()}}, abbreviation_edits(Json::object())},
    {"AbbreviationsListWithNumberUnreadable", "abbreviations", {{"added", {{"de", {"ADAC", 5}}}}},
     abbreviation_edits(Json::object())},
    // Languages without a built-in list keep their edits like the others.
    {"AbbreviationsOfEveryLanguageKept", "abbreviations",
     {{"added", {{"de", {"adac"}}, {"es", {" ONU "}}, {"fr", {"SNCF", "sncf"}}, {"it", {"rai"}}, {"xx", {"ABC"}}}},
      {"removed", {{"en", {"NATO"}}, {"it", {"ANSA"}}}}},
     abbreviation_edits({{"de", {"ADAC"}}, {"es", {"ONU"}}, {"fr", {"SNCF"}}, {"it", {"RAI"}}},
                        {{"en", {"NATO"}}, {"it", {"ANSA"}}})},
    {"AbbreviationsRegionKeyDropped", "abbreviations", {{"added", {{"de-AT", {"ÖBB"}}, {"fr", {"RATP"}}}}},
     abbreviation_edits({{"fr", {"RATP"}}})},
};

INSTANTIATE_TEST_SUITE_P(LayoutFixSettings, Clamp, testing::ValuesIn(kEdgeRows),
                         [](const auto& info) { return info.param.name; });

// What the application writes back and reads again keeps every language's edits.
TEST(LayoutFixSettings, AbbreviationEditsSurviveWriteBack) {
  const Json edits = abbreviation_edits({{"de", {"ADAC", "ÄRZT"}}, {"es", {"ONU"}}, {"fr", {"SNCF"}}, {"it", {"RAI"}}},
                                        {{"fr", {"TGV"}}});
  const auto decoded = call(kolvi_layout_fix_settings_decode, Json{{"abbreviations", edits}}.dump());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->at("abbreviations"), edits);
  const auto encoded = test::call(kolvi_layout_fix_settings_encode, decoded->dump().c_str());
  ASSERT_TRUE(encoded);
  const auto again = call(kolvi_layout_fix_settings_decode, *encoded);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *decoded);
}

TEST(LayoutFixSettings, DecodeMigratesOnlyAnUnchangedFormerDefault) {
  const auto decode = [](const std::vector<std::string>& apps) {
    return call(kolvi_layout_fix_settings_decode, Json{{"excludedApps", apps}}.dump())->at("excludedApps");
  };
  EXPECT_EQ(decode(former_mac_default()), Json(std::vector<std::string>(kMacDefaults.rbegin(), kMacDefaults.rend())));
  auto changed = former_mac_default();
  changed.push_back("org.example.Mine");
  EXPECT_EQ(decode(changed), Json(changed));
  const std::vector<std::string> other_host = {
      "WindowsTerminal", "cmd", "powershell", "pwsh", "ConEmu64", "ConEmu", "mintty", "Code", "devenv", "idea64",
      "pycharm64", "webstorm64", "goland64", "clion64", "rider64", "rubymine64", "phpstorm64", "datagrip64", "fleet",
      "studio64", "sublime_text", "mstsc", "mRemoteNG", "RoyalTS", "AnyDesk", "TeamViewer", "RemoteDesktopManager",
      "KeePass", "KeePassXC", "1Password", "Bitwarden", "Dashlane", "LastPass", "NordPass", "RoboForm", "Keeper"};
  EXPECT_EQ(decode(other_host).size(), 22U);
}

struct FunctionRow {
  std::string name;
  test::RequestFunction function;
  std::string request;
  std::optional<std::string> answer;
};

void PrintTo(const FunctionRow& row, std::ostream* os) { *os << row.name; }

class Exports : public testing::TestWithParam<FunctionRow> {};

TEST_P(Exports, Answer) { EXPECT_EQ(test::call(GetParam().function, GetParam().request.c_str()), GetParam().answer); }

const std::string kTimings =
    R"({"insideWordReadLimitChars":64,"layoutJudgeDeadlineMs":300,"maxWordKeys":64,"modifierWaitMs":500,)"
    R"("sendWatchLifetimeSeconds":1.0,"typoScorerDeadlineMs":250,"typoSettleAttempts":4,"typoSettlePauseMs":25,)"
    R"("typoVariantsBudgetMs":15,"undoLifetimeSeconds":30.0,"undoTrailingLimitChars":3,"windowsModifierWaitMs":2000})";

const FunctionRow kExportRows[] = {
    {"TimingsForObject", kolvi_layout_fix_timings, "{}", kTimings},
    {"TimingsForArray", kolvi_layout_fix_timings, "[]", kTimings},
    {"TimingsForNull", kolvi_layout_fix_timings, "null", kTimings},
    {"TimingsForString", kolvi_layout_fix_timings, "\"x\"", kTimings},
    {"TimingsNotJson", kolvi_layout_fix_timings, "{", std::nullopt},
    {"TrimNeverWord", kolvi_layout_fix_never_word_trim, R"({"word":"  ÉCOLE "})", R"({"word":"école"})"},
    {"TrimBlankNeverWord", kolvi_layout_fix_never_word_trim, R"({"word":"   "})", R"({"word":null})"},
    {"TrimNumberRefused", kolvi_layout_fix_never_word_trim, R"({"word":5})", std::nullopt},
    {"TrimMissingRefused", kolvi_layout_fix_never_word_trim, "{}", std::nullopt},
    {"EncodeSortsKeys", kolvi_layout_fix_settings_encode, R"({"b":1,"a":{"d":2,"c":[]}})", R"({"a":{"c":[],"d":2},"b":1})"},
    {"EncodeRefusesArray", kolvi_layout_fix_settings_encode, "[]", std::nullopt},
    {"ClampRefusesArray", kolvi_layout_fix_settings_clamp, "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFixSettings, Exports, testing::ValuesIn(kExportRows),
                         [](const auto& info) { return info.param.name; });

TEST(LayoutFixSettings, HostDefaultExclusions) {
  const auto apps = [](const std::string& request) {
    return call(kolvi_layout_fix_settings_default, request)->at("excludedApps");
  };
  EXPECT_EQ(apps(R"({"defaultExcludedApps":["a","a"," b "]})"), Json({"a", "b"}));
  EXPECT_EQ(apps(R"({"defaultExcludedApps":[]})"), Json::array());
  EXPECT_EQ(apps(R"({"defaultExcludedApps":"a"})"), defaults().at("excludedApps"));
}

}  // namespace
}  // namespace kolvi
