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
};

class AppearanceFromSettings : public testing::TestWithParam<AppearanceRow> {};

TEST_P(AppearanceFromSettings, ReadsTheCoreRecord) {
  EXPECT_EQ(HUDAppearance::fromSettings(decodedSettings(GetParam().stored)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(HUDAppearance, AppearanceFromSettings, testing::ValuesIn(kAppearanceRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
