#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixInsideWord.h"
#include "ZandurexCore/AutoKeyboard/RequestKeys.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/CoreBridge.h"

namespace zandurex {
namespace {

using Answer = LayoutFixInsideWordAnswer;

// The key of "e" pressed on the US layout.
LayoutFixInsideWordRequest probe() {
  return {std::nullopt, std::nullopt, "14", "us", test::usAndRu(), {"en-ru"}, {}, std::nullopt};
}

TEST(InsideWordFix, ProbeAsksToReadThenTheLetterIsReplacedOnThePartnerLayout) {
  const LayoutFixCore core;
  auto request = probe();
  EXPECT_EQ(core.insideWord(request), (Answer{Answer::Read{}, false}));
  request.left = "прив";
  request.right = "т";
  EXPECT_EQ(core.insideWord(request), (Answer{LayoutFixReplacement{{1, "у", "ru"}, {1, "e", "us"}, 0, {}}, true}));
}

TEST(InsideWordFix, LetterInAMixedScriptWordIsKeptAndMarksTheWord) {
  auto request = probe();
  request.left = "пrив";
  request.right = "";
  EXPECT_EQ(LayoutFixCore().insideWord(request), (Answer{Answer::Keep{}, true}));
}

TEST(InsideWordRequestShape, ProbeLeavesOutTheTextAndThePreferredLayout) {
  auto request = probe();
  request.layouts.clear();
  request.pairs.clear();
  EXPECT_EQ(test::encodedKeys(request), (std::vector<std::string>{"key", "active", "layouts", "pairs", "skipLayouts"}));
  const nlohmann::json json = request;
  EXPECT_EQ(json["skipLayouts"], nlohmann::json::array());
  request.left = "";
  request.right = "";
  request.preferredCyrillic = "ru";
  EXPECT_EQ(test::encodedKeys(request), (std::vector<std::string>{"left", "right", "key", "active", "layouts", "pairs",
                                                                  "skipLayouts", "preferredCyrillic"}));
}

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<Answer> expected;
};

const AnswerRow kAnswers[] = {
    {"ReadNeverReportsAWordAtTheCaret", R"({"action":"read","wordAtCaret":true})", Answer{Answer::Read{}, false}},
    {"KeepWithoutWordAtCaret", R"({"action":"keep"})", Answer{Answer::Keep{}, false}},
    {"KeepWithWordAtCaret", R"({"action":"keep","wordAtCaret":true})", Answer{Answer::Keep{}, true}},
    {"ReplaceWithoutSwitchKeepsTheUndoSwitch",
     R"({"action":"replace","deleteCount":2,"text":"𝑎","undo":{"deleteCount":1,"text":"a","switchTo":"us"}})",
     Answer{LayoutFixReplacement{{2, "𝑎", std::nullopt}, {1, "a", "us"}, 0, {}}, false}},
    {"ReplaceWithoutUndo", R"({"action":"replace","deleteCount":1,"text":"a"})", std::nullopt},
    {"OtherAction", R"({"action":"wait"})", std::nullopt},
};

class InsideWordAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(InsideWordAnswer, MapsToAnAction) {
  const auto& row = GetParam();
  EXPECT_EQ(Answer::from(CoreBridge::decode<Answer::CoreAnswer>(row.answer)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, InsideWordAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
