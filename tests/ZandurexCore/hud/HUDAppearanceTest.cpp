#include <gtest/gtest.h>

#include "bridge/CoreBridge.h"
#include "hud/HUDAppearance.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

// The settings record as the core answers it for a stored object.
JSONValue decodedSettings(const std::string& stored) {
  return JSONValue::decode(CoreBridge::call(kolvi_dictation_settings_decode, stored));
}

struct AppearanceRow {
  std::string name;
  std::string stored;
  HUDAppearance expected;
};

void PrintTo(const AppearanceRow& row, std::ostream* out) { *out << row.name; }

HUDAppearance changed(auto change) {
  HUDAppearance look;
  change(look);
  return look;
}

const AppearanceRow kAppearanceRows[] = {
    {"FactoryDefaults", "{}", {}},
    {"StyleAndFlags", R"({"hudLevelStyle":"wave","showsHUDModeButton":false,"showsHUDCloseButton":false})",
     changed([](HUDAppearance& look) {
       look.levelStyle = HUDLevelStyle::wave;
       look.showsModeButton = false;
       look.showsModeName = false;  // follows the mode button unless stored
       look.showsCloseButton = false;
     })},
    {"ScaleColourAndGlow", R"({"hudScale":1.5,"hudRadarColor":"#ff8000","hudRadarGlow":0.9,"hudPitchColor":true})",
     changed([](HUDAppearance& look) {
       look.scale = 1.5;
       look.radarColor = "#FF8000";
       look.radarGlow = 0.9;
       look.pitchColor = true;
     })},
    {"UnknownStyleFallsBackToBar", R"({"hudLevelStyle":"sparkles"})", {}},
    {"DraftAndChips", R"({"hudDraftPresentation":"chips","hudChipBackgroundColor":"#00ff00","hudChipBackgroundOpacity":3})",
     changed([](HUDAppearance& look) {
       look.draftPresentation = HUDDraftPresentation::chips;
       look.chipBackgroundColor = "#00FF00";
       look.chipBackgroundOpacity = 1;
     })},
};

class AppearanceFromSettings : public testing::TestWithParam<AppearanceRow> {};

TEST_P(AppearanceFromSettings, ReadsTheCoreRecord) {
  EXPECT_EQ(HUDAppearance::fromSettings(decodedSettings(GetParam().stored)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(HUDAppearance, AppearanceFromSettings, testing::ValuesIn(kAppearanceRows),
                         [](const auto& info) { return info.param.name; });

// Answers as they could come from the core, read without its help: every HUD
// value is optional and forgiving.
const AppearanceRow kForgivingRows[] = {
    {"NoHUDKeyGivesTheDefaults", R"({"pasteDelayMilliseconds":60})", {}},
    {"WrongTypeGivesTheDefault", R"({"showsHUDLevel":"yes","hudScale":"big","hudRadarColor":7})", {}},
    {"NullGivesTheDefault", R"({"hudDraftPresentation":null,"hudChipBackgroundOpacity":null})", {}},
    {"UnknownNamesGiveTheDefault", R"({"hudLevelStyle":"ring","hudDraftPresentation":"bubbles"})", {}},
    {"MissingModeNameFollowsTheModeButton", R"({"showsHUDModeButton":false})",
     changed([](HUDAppearance& look) {
       look.showsModeButton = false;
       look.showsModeName = false;
     })},
    {"UnreadableModeNameFollowsTheModeButton", R"({"showsHUDModeButton":false,"showsHUDModeName":1})",
     changed([](HUDAppearance& look) {
       look.showsModeButton = false;
       look.showsModeName = false;
     })},
    {"StoredModeNameWins", R"({"showsHUDModeButton":false,"showsHUDModeName":true})",
     changed([](HUDAppearance& look) { look.showsModeButton = false; })},
};

class AppearanceForgiving : public testing::TestWithParam<AppearanceRow> {};

TEST_P(AppearanceForgiving, FallsBackPerValue) {
  EXPECT_EQ(HUDAppearance::fromSettings(JSONValue::decode(GetParam().stored)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(HUDAppearance, AppearanceForgiving, testing::ValuesIn(kForgivingRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
