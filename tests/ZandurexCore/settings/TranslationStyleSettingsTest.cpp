#include <gtest/gtest.h>

#include "settings/values/TranslationStyleSettings.h"

namespace zandurex {
namespace {

struct StyleDecodingRow {
  std::string name;
  std::string stored;
  std::optional<std::string> decoded;  // the encoded result; none: refused
};

class StyleDecoding : public testing::TestWithParam<StyleDecodingRow> {};

TEST_P(StyleDecoding, ReadsStoredStylesOfAnyAge) {
  const auto decoded = TranslationStyleSettings::decoded(JSONValue::decode(GetParam().stored));
  ASSERT_EQ(decoded.has_value(), GetParam().decoded.has_value());
  if (decoded) {
    EXPECT_EQ(decoded->encoded(), JSONValue::decode(*GetParam().decoded));
  }
}

const StyleDecodingRow kStyleDecodingRows[] = {
    {"EmptyObjectIsTheDefault", "{}", R"({"preset":"none","targets":["en"],"target":"en"})"},
    {"TargetsCanonicalAndTargetAmongThem", R"({"preset":"friendly","targets":["ja","de","ja","xx"],"target":"fr"})",
     R"({"preset":"friendly","targets":["de","ja"],"target":"de"})"},
    {"TargetsMissingGiveEnglishAndTarget", R"({"preset":"professional","target":"uk"})",
     R"({"preset":"professional","targets":["en","uk"],"target":"uk"})"},
    {"TargetsWithANumberGiveEnglishAndTarget", R"({"targets":["de",1],"target":"de"})",
     R"({"preset":"none","targets":["en","de"],"target":"de"})"},
    {"UnknownPresetIsNone", R"({"preset":"poetic","target":null})", R"({"preset":"none","targets":["en"],"target":"en"})"},
    {"PresetThatIsNoTextIsRefused", R"({"preset":1})", std::nullopt},
    {"TargetThatIsNoTextIsRefused", R"({"target":["de"]})", std::nullopt},
    {"ArrayIsRefused", R"(["de"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(TranslationStyleSettings, StyleDecoding, testing::ValuesIn(kStyleDecodingRows),
                         [](const auto& info) { return info.param.name; });

TEST(TranslationStyleSettingsTest, NormalizedNeverLeavesTheListEmpty) {
  const TranslationStyleSettings empty{StylePreset::prompt, {}, TranslationTarget::ru};
  EXPECT_EQ(empty.normalized(), (TranslationStyleSettings{StylePreset::prompt, {TranslationTarget::en},
                                                          TranslationTarget::en}));
}

}  // namespace
}  // namespace zandurex
