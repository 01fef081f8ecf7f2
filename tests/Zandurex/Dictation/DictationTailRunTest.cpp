#include "Dictation/DictationTailRun.h"

#include <gtest/gtest.h>

#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// A tail whose answer the test gives by hand; it notes when it was asked to stop.
struct SlowTail {
  std::function<void(DictationTailOutcome)> answer;
  std::stop_token stop;

  DictationTailRun::Resolve resolve() {
    return [this](std::stop_token token, std::function<void(DictationTailOutcome)> done) {
      stop = token;
      answer = std::move(done);
    };
  }

  static DictationTailOutcome translated() {
    DictationTailOutcome outcome = DictationTailOutcome::initial("hello", "en", std::nullopt);
    outcome.textToPaste = "привет";
    return outcome;
  }
};

struct TailSession {
  ManualMainQueue queue;
  SlowTail tail;
  std::vector<std::string> journal;
  std::optional<DictationTailOutcome> result;
  std::stop_source finishing;

  void start(HotkeyCombo combo = HotkeyCombo::optionCtrlSpace) {
    DictationTailRun::start(
        queue, {combo, "hello", [] { return std::optional<std::string>("en"); }}, finishing.get_token(),
        tail.resolve(), [this](const std::string& line) { journal.push_back(line); },
        [this](DictationTailOutcome outcome) { result = std::move(outcome); });
  }
};

TEST(DictationTailRun, AnswerWithinTheBudgetIsTaken) {
  TailSession run;
  run.start();
  run.queue.advance(14s);
  run.tail.answer(SlowTail::translated());
  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->textToPaste, "привет");
  run.queue.advance(60s);
  EXPECT_TRUE(run.journal.empty());
}

TEST(DictationTailRun, BudgetRunningOutInsertsThePreparedTextAndSaysSo) {
  TailSession run;
  run.start();
  const auto budget = DictationTailRun::budget("hello");
  EXPECT_EQ(budget, 15s);  // the core's floor for a short text
  run.queue.advance(budget - 1ms);
  EXPECT_FALSE(run.result);
  run.queue.advance(1ms);

  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->textToPaste, "hello");
  EXPECT_TRUE(run.result->timedOut);
  EXPECT_EQ(run.result->sourceLanguage, "en");
  EXPECT_EQ(DictationTailOutcome::tailRefusal(*run.result, HotkeyCombo::optionCtrlSpace, {}), "hud.tailTimedOut");
  EXPECT_TRUE(run.tail.stop.stop_requested());
  ASSERT_EQ(run.journal.size(), 1u);
  EXPECT_EQ(run.journal[0], "надиктовка: хвост превысил бюджет 15.0 с — вставляю распознанный текст как есть");

  run.tail.answer(SlowTail::translated());  // too late: dropped
  EXPECT_EQ(run.result->textToPaste, "hello");
}

TEST(DictationTailRun, CancelledTailStillAnsweringWithinTheGraceIsTaken) {
  TailSession run;
  run.start();
  run.finishing.request_stop();
  run.queue.drain();
  EXPECT_TRUE(run.tail.stop.stop_requested());
  run.queue.advance(2s);
  run.tail.answer(SlowTail::translated());
  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->textToPaste, "привет");
}

TEST(DictationTailRun, CancelledTailThatDoesNotStopGivesTheUntimedFallback) {
  TailSession run;
  run.start();
  run.queue.advance(10s);
  run.finishing.request_stop();
  run.queue.drain();
  run.queue.advance(3s);
  ASSERT_TRUE(run.result);
  EXPECT_FALSE(run.result->timedOut);
  EXPECT_EQ(run.result->textToPaste, "hello");
  EXPECT_EQ(run.journal, (std::vector<std::string>{"надиктовка: отменено во время хвоста, работа не остановилась сама"}));
}

TEST(DictationTailRun, PromptDictationWaitsWithoutABudget) {
  TailSession run;
  run.start(HotkeyCombo::promptDictation);
  run.queue.advance(10min);
  EXPECT_FALSE(run.result);
  run.tail.answer(SlowTail::translated());
  ASSERT_TRUE(run.result);
  EXPECT_FALSE(run.result->timedOut);
}

}  // namespace
}  // namespace zandurex
