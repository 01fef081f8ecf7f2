#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "AutoKeyboard/LocalTypoScorer.h"
#include "AutoKeyboard/ScoringTypoJudge.h"
#include "ZandurexCore/AutoKeyboard/JudgeModelDouble.h"
#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = LocalTypoScorer::Outcome::Kind;
using Reports = test::Reports<LocalTypoScorer::Outcome>;

// The model's scoring: fixed scores (or a failure), what it was last asked,
// and an optional gate it waits at.
struct Scoring {
  struct State {
    std::atomic<bool> warm{true};
    std::atomic<int> calls{0};
    std::mutex mutex;
    std::vector<double> scores;
    bool fails = false;
    std::string left;
    std::vector<std::string> candidates;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
  std::shared_ptr<test::Gate> gate;

  LocalTypoScorer::Scoring function() const {
    return [state = state, gate = gate](const std::string& left, const std::vector<std::string>& candidates) {
      ++state->calls;
      if (gate) gate->pass();
      const std::lock_guard lock(state->mutex);
      state->left = left;
      state->candidates = candidates;
      if (state->fails) throw std::runtime_error("scoring failed");
      return state->scores;
    };
  }
};

struct TypoScorer : testing::Test {
  ManualSleep clock;
  Scoring scoring;
  Reports reports;

  std::shared_ptr<LocalTypoScorer> scorer(LocalTypoScorer::Clock now = LocalTypoScorer::defaultClock()) const {
    return std::make_shared<LocalTypoScorer>(
        "term-judge", [state = scoring.state] { return state->warm.load(); }, scoring.function(), clock.function(),
        reports.report(), LayoutFixModelDeadlines{}, std::move(now));
  }

  void TearDown() override {
    if (scoring.gate) scoring.gate->open();
  }
};

TEST_F(TypoScorer, NoCandidatesIsNothingWithoutAReportEvenWhenCold) {
  scoring.state->warm = false;
  EXPECT_EQ(scorer()->score("у меня ", {}), std::nullopt);
  EXPECT_TRUE(reports.all().empty());
}

struct ResultRow {
  const char* name;
  bool warm;
  bool fails;
  std::vector<double> scores;
  std::optional<std::vector<double>> expected;
  Kind outcome;
};

const ResultRow kResults[] = {
    {"Answered", true, false, {-1.5, -2, -3, -4}, std::vector<double>{-1.5, -2, -3, -4}, Kind::answered},
    {"Cold", false, false, {-1, -2, -3, -4}, std::nullopt, Kind::cold},
    {"ScoringFails", true, true, {}, std::nullopt, Kind::failed},
    {"ThreeScoresForFourCandidates", true, false, {-1, -2, -3}, std::nullopt, Kind::failed},
};

class TypoScorerResult : public TypoScorer, public testing::WithParamInterface<ResultRow> {};

TEST_P(TypoScorerResult, IsReportedOnce) {
  const auto& row = GetParam();
  scoring.state->warm = row.warm;
  scoring.state->fails = row.fails;
  scoring.state->scores = row.scores;
  EXPECT_EQ(scorer()->score("у меня ", {"a", "b", "c", "d"}), row.expected);
  const auto all = reports.all();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].kind, row.outcome);
  EXPECT_EQ(scoring.state->calls, row.warm ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, TypoScorerResult, testing::ValuesIn(kResults),
                         [](const auto& info) { return info.param.name; });

TEST_F(TypoScorer, AnsweredReportCarriesWholeMilliseconds) {
  auto readings = std::make_shared<std::vector<double>>(std::vector<double>{100.0, 100.0127});
  const auto now = [readings] {
    const double value = readings->front();
    readings->erase(readings->begin());
    return value;
  };
  scoring.state->scores = {-1};
  ASSERT_TRUE(scorer(now)->score("", {"x"}));
  ASSERT_EQ(reports.all().size(), 1u);
  EXPECT_EQ(reports.all()[0], (LocalTypoScorer::Outcome{Kind::answered, 12}));
  EXPECT_EQ(reports.all()[0].description(), "answered in 12 ms");
}

TEST_F(TypoScorer, LateScoringTimesOutAndTheNextCallIsBusyUntilItEnds) {
  scoring.gate = std::make_shared<test::Gate>();
  scoring.state->scores = {-1};
  const auto shared = scorer();
  auto first = std::async(std::launch::async, [&] { return shared->score("", {"x"}); });
  ASSERT_TRUE(clock.waitForStarted(1));
  // The model call is under way before the deadline passes.
  ASSERT_TRUE(test::eventually([&] { return scoring.state->calls.load() == 1; }));
  EXPECT_EQ(clock.started().front(), 250ms);
  clock.advance(250ms);
  ASSERT_TRUE(test::settles(first));
  EXPECT_EQ(first.get(), std::nullopt);
  EXPECT_EQ(shared->score("", {"x"}), std::nullopt);
  ASSERT_EQ(reports.all().size(), 2u);
  EXPECT_EQ(reports.all()[0].description(), "timeout");
  EXPECT_EQ(reports.all()[1].description(), "busy");

  scoring.gate->open();
  ASSERT_TRUE(test::eventually([&] { return shared->score("", {"x"}).has_value(); }));
}

struct JudgeRow {
  const char* name;
  std::vector<std::string> options;
  std::vector<double> scores;
  std::optional<TypoChoice> expected;
};

const JudgeRow kJudgements[] = {
    {"ClearlyBetterAlternative", {"придел", "предел"}, {-10.0, -7.0}, TypoChoice::option("предел")},
    {"UnderTheMargin", {"придел", "предел"}, {-10.0, -7.5}, TypoChoice::keep()},
    {"TieGoesToTheEarlierAlternative", {"w", "x", "y"}, {-10.0, -5.0, -5.0}, TypoChoice::option("x")},
    {"LaterAlternativeWins", {"w", "x", "y"}, {-10.0, -9.0, -5.0}, TypoChoice::option("y")},
    {"ScoresMissing", {"придел", "предел"}, {-10.0}, std::nullopt},
};

class ScoringJudge : public TypoScorer, public testing::WithParamInterface<JudgeRow> {};

TEST_P(ScoringJudge, ComparesAgainstTheWordAsItReads) {
  const auto& row = GetParam();
  scoring.state->scores = row.scores;
  const ScoringTypoJudge judge(scorer());
  EXPECT_EQ(judge.recheck("у меня ", "ignored", " терпения", row.options), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, ScoringJudge, testing::ValuesIn(kJudgements),
                         [](const auto& info) { return info.param.name; });

TEST_F(TypoScorer, JudgeScoresEachOptionWithTheTextAfterItTrimmedAtTheEnd) {
  scoring.state->scores = {-10.0, -7.0};
  const ScoringTypoJudge judge(scorer());
  judge.recheck("у меня ", "придел", " терпения \n ", {"придел", "предел"});
  const std::lock_guard lock(scoring.state->mutex);
  EXPECT_EQ(scoring.state->left, "у меня ");
  EXPECT_EQ(scoring.state->candidates, (std::vector<std::string>{"придел терпения", "предел терпения"}));
}

TEST_F(TypoScorer, JudgeWithTooFewOrTooManyOptionsNeverAsksTheScorer) {
  const ScoringTypoJudge judge(scorer());
  EXPECT_EQ(judge.recheck("", "a", "", {"a"}), std::nullopt);
  EXPECT_EQ(judge.recheck("", "a", "", std::vector<std::string>(17, "a")), std::nullopt);
  EXPECT_EQ(scoring.state->calls, 0);
  EXPECT_TRUE(reports.all().empty());
}

}  // namespace
}  // namespace zandurex
