#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> states;   // nothing: null answer; else the row states joined by spaces
  std::string warning = "null";        // the answer's warning as JSON
  std::string guesses = "[]";
};

class WordAlternativesCheck : public testing::TestWithParam<Row> {};

TEST_P(WordAlternativesCheck, States) {
  const auto answer = test::call(kolvi_word_alternatives_check, GetParam().request.c_str());
  if (!GetParam().states) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer);
  const auto parsed = Json::parse(*answer);
  std::string states;
  for (const auto& row : parsed["rows"]) states += (states.empty() ? "" : " ") + row["state"].get<std::string>();
  EXPECT_EQ(states, *GetParam().states);
  EXPECT_EQ(parsed["warning"].dump(), GetParam().warning);
  EXPECT_EQ(parsed["guesses"].dump(), GetParam().guesses);
}

// Two rows whose back-translations do not name the word.
#define DIVERGED                                                                              \
  R"({"row":{"text":"Лондон","sources":["marian"],"isCopy":false},"reverse":["city"]},)"     \
  R"({"row":{"text":"столица","sources":["apple"],"isCopy":false},"reverse":["capital"]})"
#define BOTH_ENGINES R"({"row":{"text":"город","sources":["marian","apple"],"isCopy":false},"reverse":["town"]})"
#define UNKNOWN_SPELLING R"("spelling":{"guesses":["x"]})"

const Row kRows[] = {
    {"JapaneseUnchecked",
     R"({"word":"猫","from":"ja","to":"en","spelling":{"known":true,"guesses":[]},"rows":[{"row":{"text":"cat","sources":["apple"],"isCopy":false},"reverse":["猫"]},{"row":{"text":"猫","sources":[],"isCopy":true},"reverse":[]}]})",
     "unchecked copy"},
    {"TypoTakesFirstThreeGuesses",
     R"({"word":"hous","from":"en","to":"ru","spelling":{"known":false,"guesses":["house","hour","hose","horse","hours"]},"rows":[]})",
     "", R"("typo")", R"(["house","hour","hose"])"},
    {"LowerCaseWordUnconfirmed", R"({"word":"london","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[)" DIVERGED "]}",
     "diverged diverged", R"("unconfirmed")"},
    {"CapitalisedWordNotWarned", R"({"word":"London","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[)" DIVERGED "]}",
     "diverged diverged"},
    {"GermanNounStillWarned", R"({"word":"Haus","from":"de","to":"ru","spelling":{"known":null,"guesses":[]},"rows":[)" DIVERGED "]}",
     "diverged diverged", R"("unconfirmed")"},
    {"BothEnginesSupportWord",
     R"({"word":"london","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[)" DIVERGED "," BOTH_ENGINES "]}",
     "diverged diverged diverged"},
    {"KnownWordNeverWarned", R"({"word":"london","from":"en","to":"ru","spelling":{"known":true,"guesses":["x"]},"rows":[)" DIVERGED "]}",
     "diverged diverged"},
    {"ProtectedWordNotWarned", R"({"word":"iPhone","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[)" DIVERGED "]}",
     "diverged diverged"},
    {"ReverseWithArticleMatches",
     R"({"word":"house","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"дом","sources":["apple"],"isCopy":false},"reverse":["the house","building"]}]})",
     "matched"},
    {"ReverseWordInsidePhraseMatches",
     R"({"word":"house","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"дом","sources":["apple"],"isCopy":false},"reverse":["my house, again"]}]})",
     "matched"},
    {"HeadwordMatches",
     R"({"word":"houses","headword":"house","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"дома","sources":["apple"],"isCopy":false},"reverse":["house"]}]})",
     "matched"},
    {"EmptyReverseKeysUnchecked",
     R"({"word":"house","from":"en","to":"ru",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"дом","sources":["apple"],"isCopy":false},"reverse":["...",""]}]})",
     "unchecked"},
    {"SingleHanMatchesOnlyItself",
     R"({"word":"猫","from":"zh-Hans","to":"en",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"cat","sources":["apple"],"isCopy":false},"reverse":["猫咪"]},{"row":{"text":"kitty","sources":["apple"],"isCopy":false},"reverse":["猫"]}]})",
     "diverged matched"},
    {"TwoHanMatchInside",
     R"({"word":"熊猫","from":"zh-Hans","to":"en",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"panda","sources":["apple"],"isCopy":false},"reverse":["大熊猫"]}]})",
     "matched"},
    {"SerbianWithoutScriptRefused", R"({"word":"a","from":"sr","to":"en",)" UNKNOWN_SPELLING R"(,"rows":[]})", std::nullopt},
    {"StringKnownRefused", R"({"word":"a","from":"en","to":"de","spelling":{"known":"yes","guesses":[]},"rows":[]})",
     std::nullopt},
    {"MissingGuessesRefused", R"({"word":"a","from":"en","to":"de","spelling":{},"rows":[]})", std::nullopt},
    {"NumberReverseRefused",
     R"({"word":"a","from":"en","to":"de",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"b","sources":[],"isCopy":false},"reverse":[1]}]})",
     std::nullopt},
    {"UnknownRowSourceRefused",
     R"({"word":"a","from":"en","to":"de",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"b","sources":["google"],"isCopy":false},"reverse":[]}]})",
     std::nullopt},
    {"MissingIsCopyRefused",
     R"({"word":"a","from":"en","to":"de",)" UNKNOWN_SPELLING R"(,"rows":[{"row":{"text":"b","sources":[]},"reverse":[]}]})",
     std::nullopt},
    {"NumberHeadwordRefused", R"({"word":"a","headword":1,"from":"en","to":"de",)" UNKNOWN_SPELLING R"(,"rows":[]})",
     std::nullopt},
};

#undef DIVERGED
#undef BOTH_ENGINES
#undef UNKNOWN_SPELLING

INSTANTIATE_TEST_SUITE_P(Core, WordAlternativesCheck, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(WordAlternativesCheck, RowsComeBackUnchanged) {
  EXPECT_EQ(test::call(kolvi_word_alternatives_check,
                       R"({"word":"house","from":"en","to":"ru","spelling":{"guesses":[]},"rows":[{"row":{"text":"дом","sources":["apple","marian"],"isCopy":false,"extra":1},"reverse":["The House!"]}]})"),
            R"({"guesses":[],"rows":[{"reverse":["The House!"],"row":{"isCopy":false,"sources":["apple","marian"],"text":"дом"},"state":"matched"}],"warning":null})");
}

}  // namespace
}  // namespace kolvi
