#include <gtest/gtest.h>

#include <limits>

#include "bridge/RefusalLedger.h"
#include "dictation/DictationPressMode.h"

namespace zandurex {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Mode = DictationPressMode;
using Source = DictationPressSource;

struct ResolveRow {
  std::string name;
  Source source;
  std::optional<double> releasedAfter;
  double elapsed;
  std::optional<bool> modifierHeld;
  Mode previous;
  Mode expected;
};

void PrintTo(const ResolveRow& row, std::ostream* out) { *out << row.name; }

const ResolveRow kResolveRows[] = {
    {"MenuIsAlwaysSecretary", Source::menu, 3.0, 9.0, true, Mode::undecided, Mode::secretary},
    {"QuickReleaseIsATap", Source::hotkey, 0.49, 0.6, std::nullopt, Mode::undecided, Mode::secretary},
    {"ReleaseAtTheThresholdIsAHold", Source::hotkey, 0.5, 0.6, std::nullopt, Mode::undecided, Mode::holdToTalk},
    {"YoungPressIsUndecided", Source::hotkey, std::nullopt, 0.3, true, Mode::holdToTalk, Mode::undecided},
    {"OldPressWithModifierUpIsSecretary", Source::hotkey, std::nullopt, 0.5, false, Mode::undecided, Mode::secretary},
    {"OldPressWithUnreadableKeyIsAHold", Source::hotkey, std::nullopt, 0.5, std::nullopt, Mode::undecided,
     Mode::holdToTalk},
    {"RefusedRequestKeepsThePreviousMode", Source::hotkey, std::nullopt, kNaN, true, Mode::holdToTalk,
     Mode::holdToTalk},
};

class PressModeResolve : public testing::TestWithParam<ResolveRow> {};

TEST_P(PressModeResolve, AsksTheCore) {
  const ResolveRow& row = GetParam();
  EXPECT_EQ(DictationPress::resolve(row.source, row.releasedAfter, row.elapsed, row.modifierHeld, row.previous),
            row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationPress, PressModeResolve, testing::ValuesIn(kResolveRows),
                         [](const auto& info) { return info.param.name; });

struct PollRow {
  std::string name;
  std::vector<bool> samples;
  double elapsed;
  HoldPollVerdict expected;
};

void PrintTo(const PollRow& row, std::ostream* out) { *out << row.name; }

const PollRow kPollRows[] = {
    {"NoSampleYetIsHeld", {}, 0.4, HoldPollVerdict::held},
    {"NoSampleAtHalfASecondIsBroken", {}, 0.5, HoldPollVerdict::pollBroken},
    {"TwoMissesAreStillHeld", {true, false, false}, 0.15, HoldPollVerdict::held},
    {"ThreeMissesAreARelease", {true, false, false, false}, 0.2, HoldPollVerdict::released},
    {"MissesBeforeTheLastHitDoNotCount", {false, true, false, false}, 0.2, HoldPollVerdict::held},
    {"NeverSeenIsBrokenHoweverLong", std::vector<bool>(40, false), 2.0, HoldPollVerdict::pollBroken},
};

class HoldPoll : public testing::TestWithParam<PollRow> {};

TEST_P(HoldPoll, JudgesTheSamples) {
  const PollRow& row = GetParam();
  EXPECT_EQ(DictationPress::judge(row.samples, row.elapsed), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationPress, HoldPoll, testing::ValuesIn(kPollRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationPress, RefusedPollKeepsThePreviousVerdictAndIsCounted) {
  const auto before = RefusalLedger::shared().count("kolvi_dictation_hold_poll");
  EXPECT_EQ(DictationPress::judge({true, false, false, false}, kNaN, HoldPollVerdict::pollBroken),
            HoldPollVerdict::pollBroken);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_dictation_hold_poll"), before + 1);
}

TEST(DictationPress, TimingConstantsComeFromTheCore) {
  EXPECT_DOUBLE_EQ(DictationPress::holdThreshold(), 0.5);
  EXPECT_DOUBLE_EQ(DictationPress::pollInterval(), 0.05);
}

}  // namespace
}  // namespace zandurex
