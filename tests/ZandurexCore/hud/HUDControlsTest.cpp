#include <gtest/gtest.h>

#include <limits>

#include "hud/LanguageSelectionIntent.h"
#include "hud/PauseThreshold.h"

namespace zandurex {
namespace {

struct SnapRow {
  std::string name;
  double seconds;
  double snapped;
};

const SnapRow kSnapRows[] = {
    {"ToTheNearestStep", 0.731, 0.75},
    {"HalfStepRoundsAwayFromZero", 0.625, 0.65},
    {"JustBelowHalfRoundsDown", 0.724, 0.7},
    {"BelowTheRangeIsRaised", 0.1, 0.2},
    {"AboveTheRangeIsLowered", 5, 2.0},
    {"LowerEnd", 0.2, 0.2},
    {"UpperEnd", 2.0, 2.0},
    {"NaNGivesTheLowerEnd", std::numeric_limits<double>::quiet_NaN(), 0.2},
};

class PauseSnap : public testing::TestWithParam<SnapRow> {};

TEST_P(PauseSnap, SnapsToTheSliderGrid) {
  EXPECT_NEAR(snappedPauseThreshold(GetParam().seconds), GetParam().snapped, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(PauseThreshold, PauseSnap, testing::ValuesIn(kSnapRows),
                         [](const auto& info) { return info.param.name; });

struct IntentRow {
  std::string name;
  // What happens between taking the ticket and its answer.
  void (*meanwhile)(LanguageSelectionIntent&, std::uint64_t& generation);
  bool current;
};

const IntentRow kIntentRows[] = {
    {"NothingHappenedKeepsTheChoice", [](LanguageSelectionIntent&, std::uint64_t&) {}, true},
    {"NewerChoiceDropsTheOlder", [](LanguageSelectionIntent& intent, std::uint64_t&) { intent.begin(); }, false},
    {"AddButtonDropsTheChoice", [](LanguageSelectionIntent& intent, std::uint64_t&) { intent.supersede(); }, false},
    {"NewSessionDropsTheChoice", [](LanguageSelectionIntent&, std::uint64_t& generation) { ++generation; }, false},
};

class StaleSelection : public testing::TestWithParam<IntentRow> {};

TEST_P(StaleSelection, OnlyTheLatestChoiceOfTheSessionCounts) {
  std::uint64_t generation = 4;
  LanguageSelectionIntent intent([&generation] { return generation; });
  const auto ticket = intent.begin();
  GetParam().meanwhile(intent, generation);
  EXPECT_EQ(intent.isCurrent(ticket), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(LanguageSelectionIntent, StaleSelection, testing::ValuesIn(kIntentRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
