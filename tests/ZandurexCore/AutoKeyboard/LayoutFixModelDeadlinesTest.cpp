#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixModelDeadlines.h"
#include "bridge/RefusalLedger.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

char* refusingTimings(const char*) { return nullptr; }

TEST(ModelDeadlines, TheCoresTimingsGiveBothDeadlines) {
  const auto& deadlines = LayoutFixModelDeadlines::current();
  EXPECT_EQ(deadlines.layoutJudgeLimit(), 300ms);
  EXPECT_EQ(deadlines.typoScorerLimit(), 250ms);
  EXPECT_TRUE(deadlines.layoutJudgeDeadlineMs && deadlines.typoScorerDeadlineMs);
}

TEST(ModelDeadlines, RefusedTimingsLeaveTheDefaultsAndAreCounted) {
  const auto before = RefusalLedger::shared().count("kolvi_layout_fix_timings");
  const auto deadlines = LayoutFixModelDeadlines::read(refusingTimings);
  EXPECT_EQ(deadlines, LayoutFixModelDeadlines{});
  EXPECT_EQ(deadlines.layoutJudgeLimit(), 300ms);
  EXPECT_EQ(deadlines.typoScorerLimit(), 250ms);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_timings"), before + 1);
}

TEST(ModelDeadlines, OnlyThePresentKeyIsUsedAsGiven) {
  const auto deadlines = CoreBridge::decode<LayoutFixModelDeadlines>(R"({"typoScorerDeadlineMs":0,"maxWordKeys":64})");
  EXPECT_EQ(deadlines.layoutJudgeLimit(), 300ms);
  EXPECT_EQ(deadlines.typoScorerLimit(), 0ms);
}

}  // namespace
}  // namespace zandurex
