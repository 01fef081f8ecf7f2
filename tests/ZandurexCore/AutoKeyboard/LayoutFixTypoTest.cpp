#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixTypo.h"
#include "ZandurexCore/AutoKeyboard/RequestKeys.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/CoreBridge.h"

namespace zandurex {
namespace {

using Decision = LayoutFixTypoDecision;

LayoutFixTypoRequest typedOnUs(const std::string& word) {
  LayoutFixTypoRequest request;
  request.keys = test::usKeys(word);
  request.boundary = "49";
  request.active = "us";
  request.layouts = test::usAndRu();
  return request;
}

TEST(TypoFix, AskThenReplaceWithTheCheckersGuess) {
  const LayoutFixCore core;
  auto request = typedOnUs("whta");
  EXPECT_EQ(core.typo(request), (Decision{Decision::Ask{"whta", "en", {}}}));
  request.typedKnown = false;
  request.guesses = std::vector<std::string>{"what"};
  request.known = std::vector<std::string>{};
  const auto decision = core.typo(request);
  ASSERT_TRUE(decision);
  const auto* replacement = std::get_if<LayoutFixReplacement>(&decision->value);
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->edit, (LayoutFixEdit{5, "what ", std::nullopt}));
  EXPECT_EQ(replacement->undo, (LayoutFixEdit{5, "whta ", std::nullopt}));
  EXPECT_EQ(replacement->historyUsed, 0);
}

TEST(TypoFix, WithAScorerTheCoreAsksForScoresAndDecidesByThem) {
  const LayoutFixCore core;
  auto request = typedOnUs("wrold");
  request.typedKnown = false;
  request.guesses = std::vector<std::string>{"world"};
  request.known = std::vector<std::string>{};
  request.scorer = "term-judge-qwen3-1.7b-v1";
  EXPECT_EQ(core.typo(request), (Decision{Decision::Score{{"wrold", "world"}, ""}}));
  request.scores = std::vector<double>{-20.0, -10.0};
  const auto decision = core.typo(request);
  ASSERT_TRUE(decision);
  ASSERT_TRUE(std::holds_alternative<LayoutFixReplacement>(decision->value));
  EXPECT_EQ(std::get<LayoutFixReplacement>(decision->value).edit.text, "world ");
}

TEST(TypoRequestShape, EmptyAnswersAndFlagsAreLeftOut) {
  LayoutFixTypoRequest request;
  EXPECT_EQ(test::encodedKeys(request),
            (std::vector<std::string>{"keys", "active", "layouts", "skipLayouts", "neverWords"}));
  request.typedKnown = false;
  request.bold = true;
  request.scores = std::vector<double>{-1.5};
  EXPECT_EQ(test::encodedKeys(request), (std::vector<std::string>{"keys", "active", "layouts", "skipLayouts",
                                                                  "typedKnown", "neverWords", "bold", "scores"}));
}

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<Decision> expected;
};

const AnswerRow kAnswers[] = {
    {"AskWithoutVariants", R"({"action":"ask","word":"helo","language":"en"})",
     Decision{Decision::Ask{"helo", "en", {}}}},
    {"AskWithAnEmptyWord", R"({"action":"ask","word":"","language":"en"})", std::nullopt},
    {"AskWithoutLanguage", R"({"action":"ask","word":"helo"})", std::nullopt},
    {"ScoreWithoutLeft", R"({"action":"score","candidates":["a","b"]})", Decision{Decision::Score{{"a", "b"}, ""}}},
    {"ScoreWithNoCandidates", R"({"action":"score","candidates":[],"left":"x"})", std::nullopt},
    {"ReplaceDropsTheUndoSwitch",
     R"({"action":"replace","deleteCount":5,"text":"help ","alternatives":["hello"],
        "undo":{"deleteCount":5,"text":"helo ","switchTo":"ru"}})",
     Decision{LayoutFixReplacement{{5, "help ", std::nullopt}, {5, "helo ", std::nullopt}, 0, {"hello"}}}},
    {"ReplaceWithoutUndo", R"({"action":"replace","deleteCount":5,"text":"help "})", std::nullopt},
    {"ActionInAnotherCase", R"({"action":"KEEP"})", std::nullopt},
};

class TypoAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(TypoAnswer, MapsToADecision) {
  const auto& row = GetParam();
  EXPECT_EQ(Decision::from(CoreBridge::decode<Decision::CoreAnswer>(row.answer)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, TypoAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

std::vector<unsigned char> fixture(const std::string& name) {
  std::ifstream in(std::string(ZANDUREX_SOURCE_DIR) + "/tests/fixtures/layout_fix/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LexiconLoad, PassesTheCoresVerdict) {
  const LayoutFixCore core;
  // Ukrainian: no other test here depends on its word set.
  const auto words = fixture("en_small.fst");
  ASSERT_FALSE(words.empty());
  EXPECT_TRUE(core.loadLexicon("uk", words));
  EXPECT_FALSE(core.loadLexicon("uk", {}));
  EXPECT_FALSE(core.loadLexicon("de", words));
}

}  // namespace
}  // namespace zandurex
