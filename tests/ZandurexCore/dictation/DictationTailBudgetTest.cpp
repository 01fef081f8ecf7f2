#include <gtest/gtest.h>

#include "dictation/DictationTailBudget.h"

namespace zandurex {
namespace {

// The core estimates two ASCII characters per token.
std::string tokens(int count) { return std::string(static_cast<std::size_t>(count) * 2, 'a'); }

TEST(DictationTailBudget, OneTextIsClampedToFloorAndCeiling) {
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(std::string()).count(), 15);
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(tokens(200)).count(), 20);
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(tokens(1000)).count(), 45);
}

TEST(DictationTailBudget, GroupsAreSummedEachClampedByItself) {
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(std::vector<std::string>{"", tokens(1000)}).count(), 60);
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(std::vector<std::string>{}).count(), 15);
}

TEST(DictationTailBudget, RefusedGroupsGiveTheFloor) {
  EXPECT_DOUBLE_EQ(DictationTailBudget::duration(std::vector<std::string>{"\xff"}).count(), 15);
}

TEST(DictationTailBudget, ConstantsComeFromTheCore) {
  EXPECT_DOUBLE_EQ(DictationTailBudget::base().count(), 8);
  EXPECT_DOUBLE_EQ(DictationTailBudget::perToken().count(), 0.06);
  EXPECT_DOUBLE_EQ(DictationTailBudget::floor().count(), 15);
  EXPECT_DOUBLE_EQ(DictationTailBudget::ceiling().count(), 45);
}

}  // namespace
}  // namespace zandurex
