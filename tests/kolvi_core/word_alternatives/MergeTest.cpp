#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class WordAlternativesMerge : public testing::TestWithParam<AnswerRow> {};

TEST_P(WordAlternativesMerge, Rows) {
  EXPECT_EQ(test::call(kolvi_word_alternatives_merge, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"ArticleFoldsIntoPrimary",
     R"({"word":"дом","from":"ru","to":"en","first":"The house","candidates":[{"text":"house","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"The house"}])"},
    {"BothEnginesRankAfterPrimaryOnly",
     R"({"word":"дом","from":"ru","to":"en","first":"home","candidates":[{"text":"building","source":"marian","score":-1.0},{"text":"house","source":"marian","score":-0.5},{"text":"house","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"home"},{"isCopy":false,"sources":["marian","apple"],"text":"house"},{"isCopy":false,"sources":["marian"],"text":"building"}])"},
    {"GermanKeepsCase",
     R"({"word":"house","from":"en","to":"de","first":"Haus","candidates":[{"text":"haus","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"Haus"},{"isCopy":false,"sources":["apple"],"text":"haus"}])"},
    {"EnglishFoldsCase",
     R"({"word":"Haus","from":"de","to":"en","first":"House","candidates":[{"text":"house","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"House"}])"},
    {"StressMarkFolds",
     R"({"word":"castle","from":"en","to":"ru","first":"за\u0301мок","candidates":[{"text":"замок","source":"apple"}]})",
     "[{\"isCopy\":false,\"sources\":[\"apple\"],\"text\":\"за\u0301мок\"}]"},
    {"YoFolds", R"({"word":"tree","from":"en","to":"ru","first":"ёлка","candidates":[{"text":"елка","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"ёлка"}])"},
    {"ComposedAcuteKept",
     R"({"word":"кофе","from":"ru","to":"fr","first":"café","candidates":[{"text":"cafe","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"café"},{"isCopy":false,"sources":["apple"],"text":"cafe"}])"},
    {"FrenchElisionFolds",
     R"({"word":"человек","from":"ru","to":"fr","first":"l'homme","candidates":[{"text":"homme","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"l'homme"}])"},
    {"InfinitiveMarkerFolds",
     R"({"word":"бежать","from":"ru","to":"en","first":"to run","candidates":[{"text":"run","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"to run"}])"},
    {"LoneToKept", R"({"word":"к","from":"ru","to":"en","first":"to","candidates":[{"text":"run","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"to"},{"isCopy":false,"sources":["apple"],"text":"run"}])"},
    {"ScoreGapSkipsOnlyBeyondLimit",
     R"({"word":"бежать","from":"ru","to":"en","first":"run","candidates":[{"text":"sprint","source":"marian","score":-1.0},{"text":"dash","source":"marian","score":-3.0},{"text":"race","source":"marian","score":-3.3},{"text":"jog","source":"marian","score":-3.4},{"text":"hurry","source":"apple","score":-100}]})",
     R"([{"isCopy":false,"sources":[],"text":"run"},{"isCopy":false,"sources":["marian"],"text":"sprint"},{"isCopy":false,"sources":["marian"],"text":"dash"},{"isCopy":false,"sources":["marian"],"text":"race"},{"isCopy":false,"sources":["apple"],"text":"hurry"}])"},
    {"UkrainianLettersSkippedForRussian",
     R"({"word":"house","from":"en","to":"ru","first":"дом","candidates":[{"text":"дім","source":"apple"},{"text":"ґанок","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"дом"}])"},
    {"RussianLettersSkippedForUkrainian",
     R"({"word":"house","from":"en","to":"uk","first":"будинок","candidates":[{"text":"дым","source":"apple"},{"text":"ёж","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"будинок"}])"},
    {"WrongScriptSkipped",
     R"({"word":"дом","from":"ru","to":"en","first":"house","candidates":[{"text":"дом","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"house"}])"},
    {"ProtectedIdentityBypassesScript",
     R"({"word":"NASA","from":"en","to":"ru","first":"НАСА","candidates":[{"text":"NASA","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"НАСА"},{"isCopy":false,"sources":["apple"],"text":"NASA"}])"},
    {"CopyRanksLast",
     R"({"word":"cat","from":"en","to":"fr","first":"chat","candidates":[{"text":"cat","source":"apple"},{"text":"matou","source":"marian","score":-2}]})",
     R"([{"isCopy":false,"sources":[],"text":"chat"},{"isCopy":false,"sources":["marian"],"text":"matou"},{"isCopy":true,"sources":["apple"],"text":"cat"}])"},
    {"SameFormFolds",
     R"({"word":"цвет","from":"ru","to":"en","first":"colour","candidates":[{"text":"colours","source":"apple"},{"text":"houses","source":"marian","score":-1},{"text":"house","source":"apple"}]})",
     R"([{"isCopy":false,"sources":["apple"],"text":"colour"},{"isCopy":false,"sources":["marian","apple"],"text":"houses"}])"},
    {"ShortStemsStayApart",
     R"({"word":"house","from":"en","to":"ru","first":"дом","candidates":[{"text":"дома","source":"apple"}]})",
     R"([{"isCopy":false,"sources":[],"text":"дом"},{"isCopy":false,"sources":["apple"],"text":"дома"}])"},
    {"NothingLeftGivesWordAsCopy", R"({"word":"London","from":"en","to":"ru","first":"","candidates":[]})",
     R"([{"isCopy":true,"sources":[],"text":"London"}])"},
    {"NothingLeftProtectedWordNoCopy", R"({"word":"NASA","from":"en","to":"ru","first":"...","candidates":[]})",
     R"([{"isCopy":false,"sources":[],"text":"NASA"}])"},
    {"SerbianLatinAccepted", R"({"word":"kuća","from":"sr-Latn","to":"zh-Hans","first":"房子","candidates":[]})",
     R"([{"isCopy":false,"sources":[],"text":"房子"}])"},
    {"SerbianWithoutScriptRefused", R"({"word":"a","from":"en","to":"sr","first":"a","candidates":[]})", std::nullopt},
    {"ChineseWithoutScriptRefused", R"({"word":"a","from":"zh","to":"en","first":"a","candidates":[]})", std::nullopt},
    {"UnknownSourceRefused",
     R"({"word":"a","from":"en","to":"de","first":"a","candidates":[{"text":"b","source":"google"}]})", std::nullopt},
    {"StringScoreRefused",
     R"({"word":"a","from":"en","to":"de","first":"a","candidates":[{"text":"b","source":"apple","score":"1"}]})",
     std::nullopt},
    {"CandidateNotObjectRefused", R"({"word":"a","from":"en","to":"de","first":"a","candidates":["b"]})", std::nullopt},
    {"MissingFirstRefused", R"({"word":"a","from":"en","to":"de","candidates":[]})", std::nullopt},
    {"CandidatesNotArrayRefused", R"({"word":"a","from":"en","to":"de","first":"a","candidates":{}})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, WordAlternativesMerge, testing::ValuesIn(kRows), test::row_name);

TEST(WordAlternativesMerge, AtMostEightRowsInRankOrder) {
  const auto answer = test::call(kolvi_word_alternatives_merge, R"({"word":"go","from":"en","to":"de","first":"gehen",
    "candidates":[{"text":"laufen","source":"apple"},{"text":"fahren","source":"apple"},{"text":"reisen","source":"apple"},
    {"text":"wandern","source":"apple"},{"text":"ziehen","source":"apple"},{"text":"schreiten","source":"apple"},
    {"text":"rennen","source":"apple"},{"text":"eilen","source":"apple"},{"text":"fliegen","source":"apple"},
    {"text":"segeln","source":"marian","score":-1}]})");
  ASSERT_TRUE(answer);
  std::vector<std::string> texts;
  for (const auto& row : Json::parse(*answer)) texts.push_back(row["text"]);
  // The scored candidate outranks the unscored ones; the last two fall off.
  EXPECT_EQ(texts, (std::vector<std::string>{"gehen", "segeln", "laufen", "fahren", "reisen", "wandern", "ziehen",
                                             "schreiten"}));
}

}  // namespace
}  // namespace kolvi
