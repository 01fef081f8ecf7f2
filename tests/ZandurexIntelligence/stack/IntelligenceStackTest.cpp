#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "stack/IntelligenceStack.h"

namespace zandurex {
namespace {

struct JournalLines {
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();

  IntelligenceStack::Journal journal() const {
    return [mutex = mutex, lines = lines](std::string line) {
      const std::lock_guard lock(*mutex);
      lines->push_back(std::move(line));
    };
  }
  std::vector<std::string> all() const {
    const std::lock_guard lock(*mutex);
    return *lines;
  }
};

// The three judges the layout corrector holds.
struct Corrector {
  std::shared_ptr<const LayoutJudging> judge;
  std::shared_ptr<const TypoJudging> typoJudge;
  std::shared_ptr<const TypoScoring> typoScorer;
};

TEST(IntelligenceStack, LayoutJudgeAnswersColdAndSaysSoInTheJournal) {
  const JournalLines journal;
  const auto judge = IntelligenceStack(journal.journal()).makeLayoutJudge();
  EXPECT_EQ(judge.choose("ghbdtn", "привет"), std::nullopt);
  EXPECT_EQ(journal.all(), std::vector<std::string>{"autokeyboard judge: cold"});
}

TEST(IntelligenceStack, AttachedScorerAndTypoJudgeAnswerColdWithoutTheStack) {
  const JournalLines journal;
  Corrector corrector;
  IntelligenceStack(journal.journal()).attachAutoKeyboardJudge(corrector);
  ASSERT_TRUE(corrector.judge && corrector.typoJudge && corrector.typoScorer);
  EXPECT_EQ(corrector.typoScorer->modelName(), "term-judge-qwen3-1.7b-v1");
  EXPECT_EQ(corrector.typoScorer->score("у меня ", {"придел", "предел"}), std::nullopt);
  EXPECT_EQ(corrector.typoJudge->recheck("у меня ", "придел", " терпения", {"придел", "предел"}), std::nullopt);
  EXPECT_EQ(corrector.judge->choose("ghbdtn", "привет"), std::nullopt);
  EXPECT_EQ(journal.all(), (std::vector<std::string>{"autokeyboard typo scorer: cold", "autokeyboard typo scorer: cold",
                                                     "autokeyboard judge: cold"}));
}

}  // namespace
}  // namespace zandurex
