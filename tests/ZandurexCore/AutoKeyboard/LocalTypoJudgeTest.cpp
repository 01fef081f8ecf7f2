#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "AutoKeyboard/LocalTypoJudge.h"
#include "ZandurexCore/AutoKeyboard/JudgeModelDouble.h"
#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Reports = test::Reports<JudgeOutcome>;

struct TypoJudge : testing::Test {
  ManualSleep clock;
  test::Model model;
  Reports reports;

  LocalTypoJudge judge() const {
    return LocalTypoJudge(model.isWarm(), model.generate(), clock.function(), reports.report());
  }
  std::string asked() const {
    const std::lock_guard lock(model.state->mutex);
    return model.state->lastText;
  }

  void TearDown() override {
    if (model.gate) model.gate->open();
  }
};

struct ReplyRow {
  const char* name;
  const char* reply;
  std::optional<TypoChoice> expected;
  JudgeOutcome outcome;
};

const ReplyRow kChoices[] = {
    {"LetterBIsTheFirstCorrection", "B", TypoChoice::option("привет"), JudgeOutcome::answered},
    {"LetterCIsTheSecondCorrection", " C\n", TypoChoice::option("приват"), JudgeOutcome::answered},
    {"LetterAKeeps", "A", TypoChoice::keep(), JudgeOutcome::answered},
    {"EmptyReply", "", std::nullopt, JudgeOutcome::unclear},
    {"LetterWithAFullStop", "B.", std::nullopt, JudgeOutcome::unclear},
    {"LetterBeyondTheOptions", "D", std::nullopt, JudgeOutcome::unclear},
};

class TypoJudgeChoice : public TypoJudge, public testing::WithParamInterface<ReplyRow> {};

TEST_P(TypoJudgeChoice, ReadsOneLetter) {
  const auto& row = GetParam();
  model.state->reply = row.reply;
  EXPECT_EQ(judge().choose("првиет", {}, {"привет", "приват"}), row.expected);
  EXPECT_EQ(asked(), "Text: првиет\nA: првиет\nB: привет\nC: приват");
  EXPECT_EQ(reports.all(), std::vector<JudgeOutcome>{row.outcome});
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, TypoJudgeChoice, testing::ValuesIn(kChoices),
                         [](const auto& info) { return info.param.name; });

TEST_F(TypoJudge, ChoiceQuestionPutsThePreviousWordsFirst) {
  judge().choose("првиет", {"у", "тебя"}, {"привет"});
  EXPECT_EQ(asked(), "Text: у тебя првиет\nA: првиет\nB: привет");
}

TEST_F(TypoJudge, RecheckLettersTheWordAsItReadsA) {
  const auto judged = judge();
  model.state->reply = "B";
  EXPECT_EQ(judged.recheck("у меня ", "придел", " терпения", {"придел", "предел"}), TypoChoice::option("предел"));
  EXPECT_EQ(asked(), "Text: у меня придел терпения\nWord: придел\nA: придел\nB: предел");
  model.state->reply = "A";
  EXPECT_EQ(judged.recheck("у меня ", "придел", " терпения", {"придел", "предел"}), TypoChoice::keep());
}

TEST_F(TypoJudge, OptionCountsOutOfRangeAnswerNothingWithoutAReport) {
  const auto judged = judge();
  EXPECT_EQ(judged.choose("x", {}, {}), std::nullopt);
  EXPECT_EQ(judged.choose("x", {}, std::vector<std::string>(26, "y")), std::nullopt);
  EXPECT_EQ(judged.recheck("", "x", "", {"x"}), std::nullopt);
  EXPECT_EQ(judged.recheck("", "x", "", std::vector<std::string>(27, "y")), std::nullopt);
  EXPECT_EQ(model.state->calls, 0);
  EXPECT_TRUE(reports.all().empty());
}

TEST_F(TypoJudge, TwentyFiveCorrectionsReachLetterZ) {
  std::vector<std::string> options;
  for (char letter = 'a'; letter < 'a' + 25; ++letter) options.emplace_back(1, letter);
  model.state->reply = "Z";
  EXPECT_EQ(judge().choose("x", {}, options), TypoChoice::option("y"));
}

TEST_F(TypoJudge, SlowGenerationTimesOutAndTheNextQuestionIsBusy) {
  model.gate = std::make_shared<test::Gate>();
  const auto judged = judge();
  auto first = std::async(std::launch::async, [&] { return judged.choose("првиет", {}, {"привет"}); });
  ASSERT_TRUE(clock.waitForStarted(1));
  // The model call is under way before the deadline passes.
  ASSERT_TRUE(test::eventually([&] { return model.state->calls.load() == 1; }));
  EXPECT_EQ(clock.started().front(), 300ms);
  clock.advance(300ms);
  ASSERT_TRUE(test::settles(first));
  EXPECT_EQ(first.get(), std::nullopt);
  EXPECT_EQ(judged.recheck("", "придел", "", {"придел", "предел"}), std::nullopt);
  EXPECT_EQ(reports.all(), (std::vector<JudgeOutcome>{JudgeOutcome::timeout, JudgeOutcome::busy}));
}

TEST_F(TypoJudge, ColdModelIsNeverAsked) {
  model.state->warm = false;
  EXPECT_EQ(judge().choose("првиет", {}, {"привет"}), std::nullopt);
  EXPECT_EQ(model.state->calls, 0);
  EXPECT_EQ(reports.all(), std::vector<JudgeOutcome>{JudgeOutcome::cold});
}

}  // namespace
}  // namespace zandurex
