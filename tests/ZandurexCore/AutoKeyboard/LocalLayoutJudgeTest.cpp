#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "AutoKeyboard/LocalLayoutJudge.h"
#include "ZandurexCore/AutoKeyboard/JudgeModelDouble.h"
#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::Model;
using Reports = test::Reports<JudgeOutcome>;

struct LayoutJudge : testing::Test {
  ManualSleep clock;
  Model model;
  Reports reports;

  LocalLayoutJudge judge(LayoutFixModelDeadlines deadlines = {}) const {
    return LocalLayoutJudge(model.isWarm(), model.generate(), clock.function(), reports.report(), deadlines);
  }

  void TearDown() override {
    if (model.gate) model.gate->open();
  }
};

struct ReplyRow {
  const char* name;
  const char* reply;
  bool fails;
  std::optional<Choice> expected;
  JudgeOutcome outcome;
};

const ReplyRow kReplies[] = {
    {"LetterA", "A", false, Choice::a, JudgeOutcome::answered},
    {"LetterBAfterALineBreak", "\nB", false, Choice::b, JudgeOutcome::answered},
    {"EmptyReply", "", false, std::nullopt, JudgeOutcome::unclear},
    {"LowerCaseLetter", "b", false, std::nullopt, JudgeOutcome::unclear},
    {"LongerWord", "Both", false, std::nullopt, JudgeOutcome::unclear},
    {"ModelFails", "A", true, std::nullopt, JudgeOutcome::unclear},
};

class LayoutJudgeReply : public LayoutJudge, public testing::WithParamInterface<ReplyRow> {};

TEST_P(LayoutJudgeReply, IsReadByTheCore) {
  const auto& row = GetParam();
  model.state->reply = row.reply;
  model.state->fails = row.fails;
  const auto judged = judge();
  EXPECT_EQ(judged.choose("ghbdtn", "привет"), row.expected);
  EXPECT_EQ(reports.all(), std::vector<JudgeOutcome>{row.outcome});
  // Whatever the reply, the gate is open again for the next question.
  model.state->fails = false;
  model.state->reply = "B";
  ASSERT_TRUE(test::eventually([&] { return judged.choose("ghbdtn", "привет") == Choice::b; }));
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, LayoutJudgeReply, testing::ValuesIn(kReplies),
                         [](const auto& info) { return info.param.name; });

TEST_F(LayoutJudge, AsksTheModelTheCoresQuestionAboutBothReadings) {
  judge().choose("ghbdtn", "привет");
  const std::lock_guard lock(model.state->mutex);
  EXPECT_FALSE(model.state->lastInstruction.empty());
  EXPECT_NE(model.state->lastText.find("A: ghbdtn"), std::string::npos) << model.state->lastText;
  EXPECT_NE(model.state->lastText.find("B: привет"), std::string::npos) << model.state->lastText;
}

TEST_F(LayoutJudge, ColdModelIsNeverAskedAndLeavesTheGateAlone) {
  model.state->warm = false;
  const auto judged = judge();
  EXPECT_EQ(judged.choose("a", "b"), std::nullopt);
  EXPECT_EQ(model.state->calls, 0);
  model.state->warm = true;
  EXPECT_EQ(judged.choose("ghbdtn", "привет"), Choice::a);
  EXPECT_EQ(reports.all(), (std::vector<JudgeOutcome>{JudgeOutcome::cold, JudgeOutcome::answered}));
}

TEST_F(LayoutJudge, QuestionTheCoreRefusesIsUnclearAndReopensTheGateAtOnce) {
  const auto judged = judge();
  // Text that is not UTF-8 cannot be sent.
  EXPECT_EQ(judged.choose("\xff", "b"), std::nullopt);
  EXPECT_EQ(model.state->calls, 0);
  EXPECT_EQ(judged.choose("ghbdtn", "привет"), Choice::a);
  EXPECT_EQ(reports.all(), (std::vector<JudgeOutcome>{JudgeOutcome::unclear, JudgeOutcome::answered}));
}

TEST_F(LayoutJudge, LateGenerationTimesOutAndKeepsTheGateClosedUntilItEnds) {
  model.gate = std::make_shared<test::Gate>();
  const auto judged = judge();
  auto first = std::async(std::launch::async, [&] { return judged.choose("ghbdtn", "привет"); });
  ASSERT_TRUE(clock.waitForStarted(1));
  // The model call is under way before the deadline passes.
  ASSERT_TRUE(test::eventually([&] { return model.state->calls.load() == 1; }));
  EXPECT_EQ(clock.started().front(), 300ms);  // the default when the core gives no deadline
  clock.advance(300ms);
  ASSERT_TRUE(test::settles(first));
  EXPECT_EQ(first.get(), std::nullopt);

  // A copy shares the gate, which the abandoned generation still holds.
  const auto copy = judged;
  EXPECT_EQ(copy.choose("ghbdtn", "привет"), std::nullopt);
  EXPECT_EQ(model.state->calls, 1);
  EXPECT_EQ(reports.all(), (std::vector<JudgeOutcome>{JudgeOutcome::timeout, JudgeOutcome::busy}));

  model.gate->open();
  ASSERT_TRUE(test::eventually([&] { return judged.choose("ghbdtn", "привет") == Choice::a; }));
  EXPECT_EQ(reports.all().back(), JudgeOutcome::answered);
}

TEST_F(LayoutJudge, ZeroDeadlinePassesAtOnce) {
  model.gate = std::make_shared<test::Gate>();
  EXPECT_EQ(judge({0, std::nullopt}).choose("ghbdtn", "привет"), std::nullopt);
  EXPECT_EQ(reports.all(), std::vector<JudgeOutcome>{JudgeOutcome::timeout});
}

TEST_F(LayoutJudge, StoppedCallerGetsNothingAsATimeout) {
  model.gate = std::make_shared<test::Gate>();
  std::stop_source caller;
  const auto judged = judge();
  auto answer = std::async(std::launch::async, [&] { return judged.choose("ghbdtn", "привет", caller.get_token()); });
  ASSERT_TRUE(test::eventually([&] { return model.state->calls.load() == 1; }));
  caller.request_stop();
  ASSERT_TRUE(test::settles(answer));
  EXPECT_EQ(answer.get(), std::nullopt);
  EXPECT_EQ(reports.all(), std::vector<JudgeOutcome>{JudgeOutcome::timeout});
}

}  // namespace
}  // namespace zandurex
