#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> id;  // nothing: null answer
};

class PhrasePresetIdentifier : public testing::TestWithParam<Row> {};

TEST_P(PhrasePresetIdentifier, Derives) {
  const auto answer = test::call(kolvi_phrase_preset_identifier, GetParam().request.c_str());
  if (!GetParam().id) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"id":")" + *GetParam().id + R"("})");
}

const std::string k64(64, 'a');

const Row kRows[] = {
    {"WordsJoinedByHyphens", R"({"name":"  My  list, v2! ","existingIDs":[],"randomSeed":"x"})", "My-list-v2"},
    {"TakenInAnyCaseGetsCounter", R"({"name":"My list","existingIDs":["MY-LIST"],"randomSeed":"x"})", "My-list-2"},
    {"NextFreeCounter", R"({"name":"My list","existingIDs":["my-list","My-List-2"],"randomSeed":"x"})", "My-list-3"},
    {"PunctuationNameUsesSeed", R"({"name":"!!! ...","existingIDs":[],"randomSeed":"-Ab3defGH99"})", "ab3defgh"},
    {"SeedWithoutLettersGivesList", R"({"name":"","existingIDs":[],"randomSeed":"---"})", "list"},
    {"ListTakenGetsCounter", R"({"name":"?","existingIDs":["LIST"],"randomSeed":""})", "list-2"},
    {"LongNameCutTo64", R"({"name":")" + std::string(70, 'a') + R"(","existingIDs":[],"randomSeed":"x"})", k64},
    {"CutBeforeHyphenAndWord", R"({"name":")" + std::string(63, 'a') + R"( bc","existingIDs":[],"randomSeed":"x"})",
     std::string(63, 'a')},
    {"TakenLongSlugFallsBackToSeed",
     R"({"name":")" + std::string(70, 'a') + R"(","existingIDs":[")" + std::string(64, 'A') + R"("],"randomSeed":"s33d"})",
     "s33d"},
    {"AnyScriptDigitsAndUnderscoreKept", R"({"name":"Ёж_² - x","existingIDs":[],"randomSeed":"x"})", "Ёж_²-x"},
    {"HyphenIsSeparator", R"({"name":"a-b--c","existingIDs":[],"randomSeed":"x"})", "a-b-c"},
    {"CyrillicTakenCaseInsensitively", R"({"name":"Слова","existingIDs":["СЛОВА"],"randomSeed":"x"})", "Слова-2"},
    {"NumberInExistingRefused", R"({"name":"a","existingIDs":[1],"randomSeed":"x"})", std::nullopt},
    {"MissingNameRefused", R"({"existingIDs":[],"randomSeed":"x"})", std::nullopt},
    {"NumberSeedRefused", R"({"name":"a","existingIDs":[],"randomSeed":5})", std::nullopt},
    {"NullExistingRefused", R"({"name":"a","existingIDs":null,"randomSeed":"x"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PhrasePresetIdentifier, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
