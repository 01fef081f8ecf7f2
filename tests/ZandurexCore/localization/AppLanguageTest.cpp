#include <gtest/gtest.h>

#include "localization/AppLanguage.h"

namespace zandurex {
namespace {

using Code = AppLanguage::Code;

TEST(AppLanguageTest, SevenLanguagesInMenuOrderWithTheirOwnNames) {
  std::vector<std::string> menu;
  for (const auto language : AppLanguage::allCases()) {
    menu.push_back(std::string(language.rawValue()) + " " + std::string(language.nativeName()) +
                   (language.usesLegacyFirstRunDefaults() ? " legacy" : ""));
    EXPECT_EQ(language.serverLocale(), std::string(language.rawValue()));
    EXPECT_EQ(AppLanguage::fromRawValue(language.rawValue()), language);
  }
  EXPECT_EQ(menu, (std::vector<std::string>{"uk Українська legacy", "en English legacy", "ru Русский legacy",
                                            "de Deutsch", "es Español", "fr Français", "it Italiano"}));
  EXPECT_EQ(AppLanguage::fallback(), Code::en);
}

TEST(AppLanguageTest, RawValueIsExactlyALowerCaseCode) {
  for (const auto* code : {"DE", "de-AT", "de_DE", "pt", "", " en"}) {
    EXPECT_FALSE(AppLanguage::fromRawValue(code)) << code;
  }
}

struct ResolutionRow {
  std::string name;
  std::vector<std::string> preferred;
  std::optional<AppLanguage> override;
  AppLanguage expected;
};

class Resolution : public testing::TestWithParam<ResolutionRow> {};

TEST_P(Resolution, FollowsTheOverrideThenTheSystem) {
  EXPECT_EQ(AppLanguage::resolve(GetParam().preferred, GetParam().override), GetParam().expected);
}

const ResolutionRow kResolutionRows[] = {
    {"FirstSupportedPreferredLanguage", {"pt-BR", "ru-RU", "en-US"}, std::nullopt, Code::ru},
    {"OverrideWinsOverTheSystem", {"pt-BR", "ru-RU"}, AppLanguage(Code::fr), Code::fr},
    {"RegionAndCaseOfSystemTagsDoNotMatter", {"UK_ua"}, std::nullopt, Code::uk},
    {"NothingSupportedFallsBackToEnglish", {"zh-Hans-CN", "pt"}, std::nullopt, Code::en},
    {"NoPreferredLanguages", {}, std::nullopt, Code::en},
    {"TagThatIsNotUtf8IsPassedOver", {"\xFF\xFE", "it_IT"}, std::nullopt, Code::it},
};

INSTANTIATE_TEST_SUITE_P(AppLanguage, Resolution, testing::ValuesIn(kResolutionRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
