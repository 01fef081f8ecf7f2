#include <gtest/gtest.h>

#include <limits>

#include "dictation/DictationWholePass.h"

namespace zandurex {
namespace {

using Plan = DictationWholePass::Plan;
using Pick = DictationWholePass::Pick;

struct PlanRow {
  std::string name;
  double audioSeconds;
  bool overflowed;
  bool fallback;
  Plan expected;
};

void PrintTo(const PlanRow& row, std::ostream* out) { *out << row.name; }

const PlanRow kPlanRows[] = {
    {"NoAudioDoesNotRun", 0, false, false, {false, std::chrono::duration<double>(3)}},
    {"NoAudioDoesNotRunAsFallback", 0, false, true, {false, std::chrono::duration<double>(10)}},
    {"SixtySecondsRunWithinThree", 60, false, false, {true, std::chrono::duration<double>(3)}},
    {"LongerAudioDoesNotRun", 60.5, false, false, {false, std::chrono::duration<double>(3)}},
    {"LongerAudioRunsAsFallback", 60.5, false, true, {true, std::chrono::duration<double>(10)}},
    {"OverflowNeverRuns", 10, true, true, {false, std::chrono::duration<double>(10)}},
    {"RefusedRequestDoesNotRun", std::numeric_limits<double>::quiet_NaN(), false, false, {}},
};

class WholePassPlan : public testing::TestWithParam<PlanRow> {};

TEST_P(WholePassPlan, PlansThePass) {
  const PlanRow& row = GetParam();
  EXPECT_EQ(DictationWholePass::plan(row.audioSeconds, row.overflowed, row.fallback), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationWholePass, WholePassPlan, testing::ValuesIn(kPlanRows),
                         [](const auto& info) { return info.param.name; });

struct PickRow {
  std::string name;
  std::string joined;
  std::optional<std::string> whole;
  Pick expected;
};

void PrintTo(const PickRow& row, std::ostream* out) { *out << row.name; }

const PickRow kPickRows[] = {
    {"NoWholeKeepsJoined", "joined text", std::nullopt, {"joined text", false}},
    {"BlankWholeKeepsJoined", "joined text", "   ", {"joined text", false}},
    {"WholeIsTrimmedAndUsed", "joined text", "  better text ", {"better text", true}},
    {"WholeReplacesEmptyJoined", "", "whole", {"whole", true}},
    {"RefusalKeepsJoined", "joined", std::string("\xff"), {"joined", false}},
};

class WholePassPick : public testing::TestWithParam<PickRow> {};

TEST_P(WholePassPick, PicksTheText) {
  const PickRow& row = GetParam();
  EXPECT_EQ(DictationWholePass::pick(row.joined, row.whole), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationWholePass, WholePassPick, testing::ValuesIn(kPickRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
