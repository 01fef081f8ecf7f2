#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixTypoRecheck.h"
#include "ZandurexCore/AutoKeyboard/RequestKeys.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/CoreBridge.h"

namespace zandurex {
namespace {

using Decision = LayoutFixRecheckDecision;

// "weka" was fixed to "wake"; "weak" is the other correction; "up" followed.
LayoutFixTypoRecheckRequest wakeUp() {
  LayoutFixTypoRecheckRequest request;
  request.active = "us";
  request.layouts = test::usAndRu();
  request.word = "wake";
  request.typed = "weka";
  request.alternatives = {"weak"};
  request.boundary = "49";
  request.after = {{test::usKeys("up"), "49", false, std::nullopt}};
  return request;
}

TEST(TypoRecheck, AsksTheJudgeThenReplacesWithItsPick) {
  const LayoutFixCore core;
  auto request = wakeUp();
  EXPECT_EQ(core.typoRecheck(request), (Decision{Decision::AskJudge{"", "wake", " up ", {"wake", "weak"}}}));
  request.judge = "weak";
  EXPECT_EQ(core.typoRecheck(request),
            (Decision{LayoutFixReplacement{{8, "weak up ", std::nullopt}, {8, "weka up ", std::nullopt}, 1, {}}}));
}

TEST(TypoRecheckRequestShape, NoEarlierWordsAndNoJudgeAreLeftOut) {
  auto request = wakeUp();
  request.layouts.clear();
  EXPECT_EQ(test::encodedKeys(request), (std::vector<std::string>{"active", "layouts", "word", "typed", "alternatives",
                                                                  "boundary", "spaceAfter", "after"}));
  EXPECT_EQ(test::encodedKeys(request.after[0]), (std::vector<std::string>{"keys", "boundary", "spaceAfter"}));
}

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<Decision> expected;
};

const AnswerRow kAnswers[] = {
    {"AskJudgeWithOneOption", R"({"action":"askJudge","word":"wake","options":["wake"]})", std::nullopt},
    {"AskJudgeWithoutTheTextAround", R"({"action":"askJudge","word":"","options":["wake","weak"]})",
     Decision{Decision::AskJudge{"", "", "", {"wake", "weak"}}}},
    {"ReplaceWithoutHistoryUsed",
     R"({"action":"replace","deleteCount":5,"text":"weak ","undo":{"deleteCount":5,"text":"wake "}})",
     Decision{LayoutFixReplacement{{5, "weak ", std::nullopt}, {5, "wake ", std::nullopt}, 0, {}}}},
    {"ReplaceDropsTheUndoSwitch",
     R"({"action":"replace","deleteCount":5,"text":"weak ","historyUsed":2,"undo":{"deleteCount":5,"text":"wake ","switchTo":"ru"}})",
     Decision{LayoutFixReplacement{{5, "weak ", std::nullopt}, {5, "wake ", std::nullopt}, 2, {}}}},
    {"ReplaceWithoutText", R"({"action":"replace","deleteCount":5,"undo":{"deleteCount":5,"text":"wake "}})",
     std::nullopt},
    {"Keep", R"({"action":"keep"})", Decision{Decision::Keep{}}},
};

class TypoRecheckAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(TypoRecheckAnswer, MapsToADecision) {
  const auto& row = GetParam();
  EXPECT_EQ(Decision::from(CoreBridge::decode<Decision::CoreAnswer>(row.answer)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, TypoRecheckAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
