#include <gtest/gtest.h>

#include "settings/values/HoverSettings.h"

namespace zandurex {
namespace {

struct HoverDecodingRow {
  std::string name;
  std::string stored;
  std::optional<std::string> decoded;  // the encoded result; none: refused
};

class HoverDecoding : public testing::TestWithParam<HoverDecodingRow> {};

TEST_P(HoverDecoding, ReadsStoredRecordsOfAnyAge) {
  const auto decoded = HoverSettings::decoded(JSONValue::decode(GetParam().stored));
  ASSERT_EQ(decoded.has_value(), GetParam().decoded.has_value());
  if (decoded) {
    EXPECT_EQ(decoded->encoded(), JSONValue::decode(*GetParam().decoded));
  }
}

const HoverDecodingRow kHoverDecodingRows[] = {
    {"EmptyObjectIsSwitchedOff", "{}",
     R"({"autoPronounceWords":false,"comboForToggle":{"modifiers":0},"direction":{"from":"en","to":"ru"},
         "improveTranslationWithAI":false,"isEnabled":false,"modifiers":3,"settleMilliseconds":250})"},
    {"ValuesOutsideLimitsAreKept", R"({"isEnabled":true,"settleMilliseconds":5000,"modifiers":0})",
     R"({"autoPronounceWords":false,"comboForToggle":{"modifiers":0},"direction":{"from":"en","to":"ru"},
         "improveTranslationWithAI":false,"isEnabled":true,"modifiers":0,"settleMilliseconds":5000})"},
    {"DirectionKeepsOnlyItsEnds", R"({"direction":{"from":"de","to":"fr","note":1},"comboForToggle":null})",
     R"({"autoPronounceWords":false,"comboForToggle":{"modifiers":0},"direction":{"from":"de","to":"fr"},
         "improveTranslationWithAI":false,"isEnabled":false,"modifiers":3,"settleMilliseconds":250})"},
    {"ToggleWithKey", R"({"comboForToggle":{"keyCode":17,"modifiers":4}})",
     R"({"autoPronounceWords":false,"comboForToggle":{"keyCode":17,"modifiers":4},"direction":{"from":"en","to":"ru"},
         "improveTranslationWithAI":false,"isEnabled":false,"modifiers":3,"settleMilliseconds":250})"},
    {"FractionalSettleIsRefused", R"({"settleMilliseconds":250.0})", std::nullopt},
    {"UnknownDirectionEndIsRefused", R"({"direction":{"from":"de","to":"xx"}})", std::nullopt},
    {"DirectionInOtherLetterCaseIsRefused", R"({"direction":{"from":"DE","to":"fr"}})", std::nullopt},
    {"ToggleWithoutModifiersIsRefused", R"({"comboForToggle":{"keyCode":17}})", std::nullopt},
    {"SwitchThatIsNoBooleanIsRefused", R"({"isEnabled":"yes"})", std::nullopt},
    {"ArrayIsRefused", "[]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(HoverSettings, HoverDecoding, testing::ValuesIn(kHoverDecodingRows),
                         [](const auto& info) { return info.param.name; });

TEST(HoverSettingsTest, ClampLimitsSettleTimeAndRestoresEmptyModifiers) {
  HoverSettings settings;
  for (const auto& [given, clamped] : {std::pair{-40, 0}, {2000, 2000}, {2001, 2000}, {300, 300}}) {
    settings.settleMilliseconds = given;
    EXPECT_EQ(settings.clamped().settleMilliseconds, clamped) << given;
  }
  settings.modifiers = HoverModifiers{0};
  EXPECT_EQ(settings.clamped().modifiers.rawValue, HoverModifiers::command | HoverModifiers::option);
  settings.modifiers = HoverModifiers{HoverModifiers::shift};
  EXPECT_EQ(settings.clamped().modifiers.rawValue, HoverModifiers::shift);
}

}  // namespace
}  // namespace zandurex
