#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

struct StoredRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: null answer
};

class SectionForStored : public testing::TestWithParam<StoredRow> {};

TEST_P(SectionForStored, MapsIdentifier) {
  EXPECT_EQ(test::call(kolvi_settings_section_for_stored, GetParam().request.c_str()), GetParam().answer);
}

const StoredRow kStoredRows[] = {
    {"Current", R"({"stored":"recording"})", R"({"known":true,"section":"recording"})"},
    {"FormerTranslationIsDictation", R"({"stored":"translation"})", R"({"known":true,"section":"dictation"})"},
    {"CurrentTranslationIdentifier", R"({"stored":"translation-v2"})", R"({"known":true,"section":"translation"})"},
    {"FormerHover", R"({"stored":"hover"})", R"({"known":true,"section":"translation"})"},
    {"FormerSubtitles", R"({"stored":"subtitles"})", R"({"known":true,"section":"recording"})"},
    {"FormerMacDictionaries", R"({"stored":"mac-dictionaries"})", R"({"known":true,"section":"dictionaries"})"},
    {"CapitalLetterUnknown", R"({"stored":"General"})", R"({"known":false,"section":"general"})"},
    {"EmptyUnknown", R"({"stored":""})", R"({"known":false,"section":"general"})"},
    {"NumberRefused", R"({"stored":3})", std::nullopt},
    {"MissingRefused", R"({})", std::nullopt},
    {"ArrayRequestRefused", R"(["general"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, SectionForStored, testing::ValuesIn(kStoredRows),
                         [](const auto& info) { return info.param.name; });

TEST(SettingsSections, EveryStoredAndFormerIdentifierMapsBack) {
  const auto answer = json::parse(*test::call(kolvi_settings_sections, "{}"));
  EXPECT_EQ(answer["fallback"], "general");
  ASSERT_EQ(answer["sections"].size(), 8u);
  std::size_t identifiers = 0;
  for (const auto& section : answer["sections"]) {
    auto ids = section["former"].get<std::vector<std::string>>();
    ids.push_back(section["stored"]);
    for (const auto& id : ids) {
      ++identifiers;
      const auto mapped = test::call(kolvi_settings_section_for_stored, json{{"stored", id}}.dump().c_str());
      EXPECT_EQ(json::parse(*mapped)["section"], section["section"]) << id;
    }
  }
  EXPECT_EQ(identifiers, 16u);
}

TEST(SettingsSections, DictionariesCarryTheDownloadsLabel) {
  const auto answer = json::parse(*test::call(kolvi_settings_sections, "{}"));
  EXPECT_EQ(answer["sections"][5],
            json::parse(R"({"former":["apple-speech","recognition-models","mac-dictionaries"],"group":2,)"
                        R"("labelKey":"settings.tab.downloads","section":"dictionaries","stored":"dictionaries"})"));
  EXPECT_EQ(answer["sections"][0]["former"], json::array());
}

TEST(SettingsSections, RequestContentIsNotRead) {
  const auto expected = test::call(kolvi_settings_sections, "{}");
  EXPECT_EQ(test::call(kolvi_settings_sections, "[]"), expected);
  EXPECT_EQ(test::call(kolvi_settings_sections, "null"), expected);
  EXPECT_EQ(test::call(kolvi_settings_sections, "{"), std::nullopt);
}

}  // namespace
}  // namespace kolvi
