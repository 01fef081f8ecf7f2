// Last-word typo answers through the exported functions: the screen's keeps
// and questions, the choice, the routing between the bold decision, the
// scorer and the standard one, and the scorer's three-stage exchange.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

std::optional<Json> call(test::RequestFunction function, const Json& request) {
  const auto answer = test::call(function, request.dump().c_str());
  if (!answer) return std::nullopt;
  return Json::parse(*answer);
}

// A word typed on the US layout and ended by the space bar.
Json typed(const std::string& word, Json extra = Json::object()) {
  Json request{{"keys", test::us_keys(word)}, {"boundary", "49"}, {"active", "us"},
               {"layouts", Json::array({test::us_layout(), test::ru_layout(), test::de_layout()})}};
  for (auto& [key, value] : extra.items()) request[key] = value;
  return request;
}

Json keep_why(const std::string& why) { return Json{{"action", "keep"}, {"why", why}}; }

Json replaced(const std::string& typed_text, const std::string& text, Json alternatives = Json::array()) {
  // The rows' texts are ASCII: one UTF-16 unit per byte.
  const auto units = [](const std::string& s) { return static_cast<int>(s.size()); };
  return Json{{"action", "replace"},
              {"alternatives", std::move(alternatives)},
              {"deleteCount", units(typed_text)},
              {"text", text},
              {"undo", Json{{"deleteCount", units(text)}, {"text", typed_text}}}};
}

Json ask(const std::string& word) {
  return Json{{"action", "ask"}, {"language", "en"}, {"variants", Json::array()}, {"word", word}};
}

struct Row {
  std::string name;
  Json request;
  std::optional<Json> answer;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name << ": " << row.request.dump(); }

std::string row_name(const testing::TestParamInfo<Row>& info) { return info.param.name; }

const Json kExplain{{"explain", true}};

Json with(Json a, const Json& b) {
  for (auto& [key, value] : b.items()) a[key] = value;
  return a;
}

Json history_after(const std::string& boundary) {
  return Json::array({Json{{"keys", test::us_keys("ok")}, {"boundary", boundary}, {"spaceAfter", true}}});
}

class Screen : public testing::TestWithParam<Row> {};

TEST_P(Screen, Answers) { EXPECT_EQ(call(kolvi_layout_fix_typo, GetParam().request), GetParam().answer); }

const Row kScreenRows[] = {
    {"FirstCallAsksTheHost", typed("whta"), ask("whta")},
    {"GuessReplaces", typed("whta", {{"typedKnown", false}, {"guesses", {"what"}}}), replaced("whta ", "what ")},
    {"PunctuationStaysAround",
     with(typed("whta", {{"typedKnown", false}, {"guesses", {"what"}}}),
          {{"keys", {"25s", "13", "4", "17", "0", "29s"}}}),
     replaced("(whta) ", "(what) ")},
    {"EnterEndsTheWord", typed("whta", {{"typedKnown", false}, {"boundary", "enter"}}), replaced("whta\n", "what\n")},
    {"NoGuessesStillDecided", typed("whta", {{"typedKnown", false}, {"guesses", Json::array()}}),
     replaced("whta ", "what ")},
    {"ExplainOffKeepsPlainly", typed("whta", {{"boundary", "19s"}}), Json{{"action", "keep"}}},
    {"AtSignIsAddress", typed("whta", with(kExplain, {{"boundary", "19s"}})), keep_why("адрес или путь (@ / \\ :)")},
    {"AfterSlashIsPath", typed("whta", with(kExplain, {{"previousBoundary", "44"}})),
     keep_why("адрес или путь (@ / \\ :)")},
    {"NoBoundary", typed("whta", with(kExplain, {{"boundary", nullptr}})), keep_why("слово не кончилось границей")},
    {"SkippedLayout", typed("whta", with(kExplain, {{"skipLayouts", {"us"}}})),
     keep_why("отключено или раскладка в skipLayouts")},
    {"ShortWord", typed("teh", kExplain), keep_why("короче порога: 3 букв < 4 (min_len)")},
    {"ShortButKnown", typed("teh", with(kExplain, {{"typedKnown", true}})), keep_why("словарь знает набранное слово")},
    {"MixedCase", typed("WHta", kExplain), keep_why("ВСЕ ЗАГЛАВНЫЕ или смешанный регистр")},
    {"CapitalAfterCommaIsName", typed("Whta", with(kExplain, {{"history", history_after("43")}})),
     keep_why("заглавная не в начале предложения (имя)")},
    {"CapitalAfterFullStop", typed("Whta", {{"history", history_after("47")}}), ask("Whta")},
    {"CapitalWithoutHistory", typed("Whta"), ask("Whta")},
    {"NeverWordAnyCase", typed("whta", with(kExplain, {{"neverWords", {"Whta"}}})), keep_why("слово из neverWords")},
    {"ListedWordKept", typed("what", kExplain), keep_why("набранное есть в списке частоты (typed_in_freq_keeps)")},
    {"GuessDiffersOnlyInCase", typed("whta", with(kExplain, {{"typedKnown", false}, {"guesses", {"Whta"}}})),
     keep_why("подсказка отличается только регистром (имя)")},
    {"DeadKeyOnGerman",
     Json{{"keys", {"24", "0", "1", "2"}}, {"boundary", "49"}, {"active", "de"}, {"explain", true},
          {"layouts", Json::array({test::de_layout()})}},
     keep_why("мёртвая клавиша: слово с надстрочным знаком, ядро его не собирает")},
    {"ArrayOfFour", Json::array({test::us_keys("whta"), "49", "us", Json::array({test::us_layout()})}), ask("whta")},
    {"ArrayOfThreeRefused", Json::array({test::us_keys("whta"), "49", "us"}), std::nullopt},
    {"GuessesWithoutVerdictRefused", typed("whta", {{"guesses", Json::array()}}), std::nullopt},
    {"KnownWithoutVerdictRefused", typed("whta", {{"known", {"what"}}}), std::nullopt},
    {"BadKeyRefused", typed("whta", {{"keys", {"x"}}}), std::nullopt},
    {"BadBoundaryRefused", typed("whta", {{"boundary", "space"}}), std::nullopt},
    {"UnknownLayoutRefused", typed("whta", {{"active", "fr"}}), std::nullopt},
    {"NullHistoryRefused", typed("whta", {{"history", nullptr}}), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Typo, Screen, testing::ValuesIn(kScreenRows), row_name);

// "weka" is one swap from both "wake" and "weak", equally frequent.
class Choice : public testing::TestWithParam<Row> {};

TEST_P(Choice, Answers) { EXPECT_EQ(call(kolvi_layout_fix_typo, GetParam().request), GetParam().answer); }

const Row kChoiceRows[] = {
    {"TieGoesToFirstGuess", typed("weka", {{"typedKnown", false}, {"guesses", {"wake"}}}), replaced("weka ", "wake ")},
    {"TieGoesToOtherFirstGuess", typed("weka", {{"typedKnown", false}, {"guesses", {"weak", "wake"}}}),
     replaced("weka ", "weak ")},
    {"TieWithoutUsableGuessKeeps", typed("weka", {{"typedKnown", false}, {"guesses", {"xxxx"}}}),
     Json{{"action", "keep"}}},
    {"BoldOffersTheOther", typed("weka", {{"typedKnown", false}, {"guesses", {"wake"}}, {"bold", true}}),
     replaced("weka ", "wake ", {"weak"})},
    {"CapitalisedWordKeepsItsCase", typed("Weka", {{"typedKnown", false}, {"guesses", {"Wake"}}}),
     replaced("Weka ", "Wake ")},
    {"FrequencyWinner", typed("wrold", {{"typedKnown", false}, {"guesses", {"world"}}}), replaced("wrold ", "world ")},
};

INSTANTIATE_TEST_SUITE_P(Typo, Choice, testing::ValuesIn(kChoiceRows), row_name);

TEST(TypoChoice, ExplainsARefusalWithItsSources) {
  const auto answer = call(kolvi_layout_fix_typo, typed("weka", {{"typedKnown", false}, {"guesses", {"xxxx"}}, {"explain", true}}));
  ASSERT_TRUE(answer);
  const auto why = answer->at("why").get<std::string>();
  EXPECT_EQ(why.rfind("выбор: ничья по частоте, первой подсказки macOS нет среди лучших; подсказки macOS [\"xxxx\"]; "
                      "xxxx [подсказка 0]: отброшен — не одна правка (или замена не на соседнюю клавишу); "
                      "wake [свой вариант]: частота 5, вид ошибки SwapThroughOne, оценка ",
                      0),
            0U)
      << why;
  EXPECT_NE(why.find("; weak [свой вариант]: частота 5, вид ошибки "), std::string::npos) << why;
}

TEST(TypoChoice, SameWordGuessIsRejectedInTheTrace) {
  const auto answer = call(kolvi_layout_fix_typo,
                           typed("zqxv", {{"typedKnown", false}, {"guesses", {"qqqq", "zqxv"}}, {"explain", true}}));
  ASSERT_TRUE(answer);
  const auto why = answer->at("why").get<std::string>();
  EXPECT_NE(why.find("qqqq [подсказка 0]: отброшен — не одна правка (или замена не на соседнюю клавишу); "
                     "zqxv [подсказка 1]: отброшен — то же слово"),
            std::string::npos)
      << why;
}

std::string fixture(const char* name) {
  std::ifstream in(std::string(ZANDUREX_SOURCE_DIR) + "/tests/fixtures/layout_fix/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The scorer adds the loaded word set's near forms: "wrold" gives "word".
class Scorer : public testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    const auto bytes = fixture("en_small.fst");
    ASSERT_TRUE(kolvi_layout_fix_lexicon_load("en", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  }
};

TEST_P(Scorer, Answers) { EXPECT_EQ(call(kolvi_layout_fix_typo, GetParam().request), GetParam().answer); }

Json scored(Json extra) {
  return typed("wrold", with({{"scorer", "qwen3-0.6b"}, {"typedKnown", false}, {"guesses", {"world"}}}, extra));
}

const Json kCandidates{{"action", "score"}, {"candidates", {"wrold", "world", "word"}}, {"left", ""}};

const Row kScorerRows[] = {
    {"FirstStageAsks", typed("wrold", {{"scorer", "qwen3-0.6b"}}), ask("wrold")},
    {"FirstStageWithGuessesRefused", typed("wrold", {{"scorer", "qwen3-0.6b"}, {"guesses", {"world"}}}), std::nullopt},
    {"SecondStageListsCandidates", scored({}), kCandidates},
    {"LeftContextFromHistory",
     scored({{"history", Json::array({Json{{"keys", test::us_keys("hello")}, {"boundary", "49"}, {"spaceAfter", true}}})}}),
     with(kCandidates, {{"left", "hello "}})},
    {"LeftContextStopsAtSentenceEnd", scored({{"history", history_after("47")}}), kCandidates},
    {"ModelPasses", scored({{"scores", {-20.0, -10.0, -20.0}}}), replaced("wrold ", "world ")},
    {"LeadAboveMargin", scored({{"scores", {-20.0, -16.1, -10.0}}}), replaced("wrold ", "word ", {"world"})},
    {"LeadBelowMarginKeeps", scored({{"scores", {-20.0, -15.9, -10.0}}, {"explain", true}}),
     keep_why("модель: лучший «word» v=-16.0, набранное -20.0; перевес 4.0 (нужен 4), отрыв от второго 2.9 (нужен 3); "
              "нынешнее правило выбрало «world»")},
    {"RuleAgreesWithModelBest", scored({{"scores", {-20.0, -15.0, -30.0}}}), replaced("wrold ", "world ")},
    {"InfiniteStringsRead", scored({{"scores", {"-inf", -30.0, -10.0}}}), replaced("wrold ", "word ", {"world"})},
    {"NanNeverPasses", scored({{"scores", {-20.0, "nan", "+inf"}}}), Json{{"action", "keep"}}},
    {"OtherStringRefused", scored({{"scores", {-20.0, "inf", -10.0}}}), std::nullopt},
    {"WrongScoreCountRefused", scored({{"scores", {-20.0, -10.0}}}), std::nullopt},
    {"BoldWinsOverScorer", scored({{"bold", true}}), replaced("wrold ", "world ")},
    {"NameMustMatchExactly", scored({{"scorer", "Qwen3-0.6b"}}), replaced("wrold ", "world ")},
    {"OtherModelName", scored({{"scorer", "term-judge-qwen3-1.7b-v1"}}), kCandidates},
};

INSTANTIATE_TEST_SUITE_P(Typo, Scorer, testing::ValuesIn(kScorerRows), row_name);

TEST(TypoRouting, BoldAsksAboutItsOwnVariants) {
  const auto answer = call(kolvi_layout_fix_typo, typed("wrold", {{"bold", true}, {"scorer", "qwen3-0.6b"}}));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->at("action"), "ask");
  EXPECT_FALSE(answer->at("variants").empty());
  for (const auto& variant : answer->at("variants")) EXPECT_NE(variant, "world");  // the frequency list confirms it
}

TEST(TypoRouting, GermanLayoutNeverReachesTheScorer) {
  Json request{{"keys", test::us_keys("wrold")}, {"boundary", "49"}, {"active", "de"}, {"typedKnown", false},
               {"scorer", "qwen3-0.6b"}, {"layouts", Json::array({test::de_layout()})}};
  const auto answer = call(kolvi_layout_fix_typo, request);
  ASSERT_TRUE(answer);
  EXPECT_NE(answer->at("action"), "score");
}

}  // namespace
}  // namespace kolvi
