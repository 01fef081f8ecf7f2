// The HUD appearance members as every settings answer reads them.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"

namespace kolvi {
namespace {

class HudAppearance : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(HudAppearance, Read) {
  test::expect_fields(test::call(kolvi_dictation_settings_decode, GetParam().request.c_str()), GetParam().fields);
}

const test::AnswerRow kRows[] = {
    {"Defaults", R"({})",
     {{{"/hudDraftPresentation", R"("hidden")"}, {"/showsHUDLevel", "true"}, {"/hudLevelStyle", R"("bar")"},
       {"/showsHUDModeButton", "true"}, {"/showsHUDModeName", "true"}, {"/showsHUDTermPreset", "true"},
       {"/showsSecretaryPauseControl", "true"}, {"/showsHUDRecordingDot", "true"}, {"/showsHUDCloseButton", "true"},
       {"/hudPitchColor", "false"}, {"/hudScale", "1.0"}, {"/hudRadarColor", R"("#FFFFFF")"}, {"/hudRadarGlow", "0.4"},
       {"/hudChipBackgroundColor", R"("#000000")"}, {"/hudChipBackgroundOpacity", "0.75"}}}},
    {"ModeNameFollowsModeButton", R"({"showsHUDModeButton":false})", {{{"/showsHUDModeName", "false"}}}},
    {"ModeNameOwnValueWins", R"({"showsHUDModeButton":false,"showsHUDModeName":true})",
     {{{"/showsHUDModeName", "true"}}}},
    {"FlagOfOtherTypeDefaulted", R"({"showsHUDLevel":"yes","hudPitchColor":1})",
     {{{"/showsHUDLevel", "true"}, {"/hudPitchColor", "false"}}}},
    {"RingIsWave", R"({"hudLevelStyle":"ring"})", {{{"/hudLevelStyle", R"("wave")"}}}},
    {"LayersIsWave", R"({"hudLevelStyle":"layers"})", {{{"/hudLevelStyle", R"("wave")"}}}},
    {"PlatformStyleKept", R"({"hudLevelStyle":"spectrum"})", {{{"/hudLevelStyle", R"("spectrum")"}}}},
    {"StyleInOtherCaseIsBar", R"({"hudLevelStyle":"Wave"})", {{{"/hudLevelStyle", R"("bar")"}}}},
    {"UnknownDraftIsHidden", R"({"hudDraftPresentation":"ring"})", {{{"/hudDraftPresentation", R"("hidden")"}}}},
    {"ChipsKept", R"({"hudDraftPresentation":"chips"})", {{{"/hudDraftPresentation", R"("chips")"}}}},
    {"ColourUpperCased", R"({"hudRadarColor":"#a1b2c3"})", {{{"/hudRadarColor", R"("#A1B2C3")"}}}},
    {"ShortColourDefaulted", R"({"hudRadarColor":"#FFF"})", {{{"/hudRadarColor", R"("#FFFFFF")"}}}},
    {"ColourWithoutSignDefaulted", R"({"hudChipBackgroundColor":"a1b2c3d"})",
     {{{"/hudChipBackgroundColor", R"("#000000")"}}}},
    {"ColourBeyondFDefaulted", R"({"hudRadarColor":"#ABCDEG"})", {{{"/hudRadarColor", R"("#FFFFFF")"}}}},
    {"ScaleToMaximum", R"({"hudScale":5})", {{{"/hudScale", "2.0"}}}},
    {"ScaleToMinimum", R"({"hudScale":0.5})", {{{"/hudScale", "0.75"}}}},
    {"ScaleStringDefaulted", R"({"hudScale":"1.5"})", {{{"/hudScale", "1.0"}}}},
    {"OpacityToZero", R"({"hudChipBackgroundOpacity":-1})", {{{"/hudChipBackgroundOpacity", "0.0"}}}},
    {"GlowToOne", R"({"hudRadarGlow":2})", {{{"/hudRadarGlow", "1.0"}}}},
};

INSTANTIATE_TEST_SUITE_P(DictationSettings, HudAppearance, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
