#include <gtest/gtest.h>

#include "settings/values/DictationSettings.h"

namespace zandurex {
namespace {

struct ClampRow {
  std::string name;
  std::string key;
  nlohmann::json given;
  nlohmann::json expected;
};

void PrintTo(const ClampRow& row, std::ostream* out) { *out << row.name; }

const ClampRow kClampRows[] = {
    {"AttenuationAboveAHundred", "playbackAttenuationPercent", 140, 100},
    {"NegativePasteDelay", "pasteDelayMilliseconds", -5, 0},
    {"PasteDelayAboveASecond", "pasteDelayMilliseconds", 5000, 1000},
    {"SecretarySilenceBelowTheRange", "vadSilenceForSecretarySeconds", 0.1, 0.2},
    {"SilenceThresholdIsFixed", "vadSilenceThresholdSeconds", 2.0, 0.5},
    {"WidthAboveTheMaximum", "hudWidth", 1200.0, 900.0},
    {"ScaleAboveTheRange", "hudScale", 5.0, 2.0},
    {"ScaleBelowTheRange", "hudScale", 0.1, 0.75},
    {"NegativeGlow", "hudRadarGlow", -1.0, 0.0},
    {"OpacityAboveOne", "hudChipBackgroundOpacity", 3.0, 1.0},
    {"LowerCaseColour", "hudRadarColor", "#ff8000", "#FF8000"},
    {"ShortColour", "hudRadarColor", "#fff", "#FFFFFF"},
    {"ColourName", "hudChipBackgroundColor", "black", "#000000"},
};

class DictationSettingsClamp : public testing::TestWithParam<ClampRow> {};

TEST_P(DictationSettingsClamp, MovesTheValueIntoItsLimits) {
  const ClampRow& row = GetParam();
  nlohmann::json stored = nlohmann::json::object();
  stored[row.key] = row.given;
  const auto settings = DictationSettings::decoded(JSONValue(stored));
  ASSERT_TRUE(settings.has_value());
  const auto value = settings->clamped().record().member(row.key);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->json(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationSettings, DictationSettingsClamp, testing::ValuesIn(kClampRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationSettings, SettersAreClampedTooAndStoredFormDecodesBack) {
  auto settings = DictationSettings::defaults();
  settings.setPlaybackAttenuationPercent(150);
  settings.setHudWidth(-3);
  const auto clamped = settings.clamped();
  EXPECT_EQ(clamped.playbackAttenuationPercent(), 100);
  EXPECT_EQ(clamped.hudWidth(), 0);
  const auto stored = clamped.encoded();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(DictationSettings::decoded(*stored), clamped);
}

TEST(DictationSettings, LegacyMuteFlagBecomesFullAttenuation) {
  const auto settings =
      DictationSettings::decoded(JSONValue(nlohmann::json{{"mutePlaybackDuringDictation", true}}));
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->playbackAttenuationPercent(), 100);
}

TEST(DictationSettings, WrongTypedStoredValueIsRefused) {
  EXPECT_FALSE(DictationSettings::decoded(JSONValue(nlohmann::json{{"pasteDelayMilliseconds", "slow"}})).has_value());
}

}  // namespace
}  // namespace zandurex
