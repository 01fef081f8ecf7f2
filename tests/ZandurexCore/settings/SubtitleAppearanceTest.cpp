#include <gtest/gtest.h>

#include "settings/values/SubtitleAppearance.h"

namespace zandurex {
namespace {

struct AppearanceDecodingRow {
  std::string name;
  std::string stored;
  std::optional<std::string> decoded;  // the encoded result; none: refused
};

class AppearanceDecoding : public testing::TestWithParam<AppearanceDecodingRow> {};

TEST_P(AppearanceDecoding, ReadsItsOwnMembersAndCarriesTheRest) {
  const auto decoded = SubtitleAppearance::decoded(JSONValue::decode(GetParam().stored));
  ASSERT_EQ(decoded.has_value(), GetParam().decoded.has_value());
  if (decoded) {
    EXPECT_EQ(decoded->encoded(), JSONValue::decode(*GetParam().decoded));
  }
}

const AppearanceDecodingRow kAppearanceDecodingRows[] = {
    {"EmptyObject", "{}", R"({"frame":null,"includesGeneralTerms":true,"termPresetID":null,"translationTarget":"ru"})"},
    {"OtherMembersPassThrough",
     R"({"backgroundOpacity":0.55,"englishFont":{"size":20},"translationTarget":"uk","termPresetID":"it"})",
     R"({"backgroundOpacity":0.55,"englishFont":{"size":20},"frame":null,"includesGeneralTerms":true,
         "termPresetID":"it","translationTarget":"uk"})"},
    {"UnknownTargetReadsAsRussian", R"({"translationTarget":"tlh","frame":{"x":1,"y":2,"width":3,"height":4}})",
     R"({"frame":{"x":1.0,"y":2.0,"width":3.0,"height":4.0},"includesGeneralTerms":true,"termPresetID":null,
         "translationTarget":"ru"})"},
    {"PresetThatIsNoTextIsNone", R"({"termPresetID":5,"includesGeneralTerms":false})",
     R"({"frame":null,"includesGeneralTerms":false,"termPresetID":null,"translationTarget":"ru"})"},
    {"FrameWithoutHeightIsRefused", R"({"frame":{"x":1,"y":2,"width":3}})", std::nullopt},
    {"TargetThatIsNoTextIsRefused", R"({"translationTarget":7})", std::nullopt},
    {"GeneralTermsThatIsNoBooleanIsRefused", R"({"includesGeneralTerms":"yes"})", std::nullopt},
    {"TextIsRefused", R"("appearance")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(SubtitleAppearance, AppearanceDecoding, testing::ValuesIn(kAppearanceDecodingRows),
                         [](const auto& info) { return info.param.name; });

TEST(SubtitleAppearanceTest, ClampKeepsTheFrameAtLeastItsMinimumSize) {
  SubtitleAppearance appearance;
  appearance.frame = SubtitleFrame{-5, 10, 100, 40};
  EXPECT_EQ(appearance.clamped().frame, (SubtitleFrame{-5, 10, 320, 96}));
  appearance.frame = SubtitleFrame{0, 0, 1000, 500};
  EXPECT_EQ(appearance.clamped(), appearance);
}

}  // namespace
}  // namespace zandurex
