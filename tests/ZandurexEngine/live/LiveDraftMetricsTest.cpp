#include "live/LiveDraftMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandurex::test {
namespace {

TEST(LiveDraftMetrics, BlankTextHasOnlyWhiteSpace) {
  EXPECT_TRUE(LiveDraftMetrics::isBlank(""));
  EXPECT_TRUE(LiveDraftMetrics::isBlank(" \n\t "));
  EXPECT_FALSE(LiveDraftMetrics::isBlank("  a  "));
}

TEST(LiveDraftMetrics, IntervalsStayWithinOneChunk) {
  EXPECT_EQ(LiveDraftMetrics::updateIntervals({{100, 1, "a"}, {250, 1, "b"}, {600, 2, "c"}}),
            (std::vector<double>{150}));
}

TEST(LiveDraftMetrics, FirstWordVerdicts) {
  EXPECT_EQ(LiveDraftMetrics::firstWordVerdict({{0, 1, "..."}, {1, 1, "hel"}}, "Hello there"), "prefix");
  EXPECT_EQ(LiveDraftMetrics::firstWordVerdict({{0, 1, "Hello,"}}, "hello world"), "exact");
  EXPECT_EQ(LiveDraftMetrics::firstWordVerdict({{0, 1, "help"}}, "hello world"), "wrong");
  EXPECT_EQ(LiveDraftMetrics::firstWordVerdict({{0, 1, "..."}}, "hello"), std::nullopt);
  EXPECT_EQ(LiveDraftMetrics::firstWordVerdict({{0, 1, "hello"}}, "!"), std::nullopt);
}

TEST(LiveDraftMetrics, LastWordJoinsConfirmedAndTailAsTheyAre) {
  EXPECT_EQ(LiveDraftMetrics::lastWordMilliseconds({{900, "hello ", "world"}}, "hello world", 1000), -100);
  EXPECT_EQ(LiveDraftMetrics::lastWordMilliseconds({{900, "hello", "world"}}, "hello world", 1000), std::nullopt);
}

TEST(LiveDraftMetrics, FirstGrayAndConfirmedWords) {
  const std::vector<DraftSample> samples = {{100, "", " "}, {200, "", "hi"}, {300, "hi", ""}};
  EXPECT_EQ(LiveDraftMetrics::firstGrayMilliseconds(samples, 50), 150);
  EXPECT_EQ(LiveDraftMetrics::firstConfirmedMilliseconds(samples, 50), 250);
}

TEST(LiveDraftMetrics, FixesPerHundredFinalWords) {
  EXPECT_EQ(LiveDraftMetrics::fixedPer100({{0, "a b", ""}}, "a b c d"), 0);
  EXPECT_EQ(LiveDraftMetrics::fixedPer100({{0, "a b", ""}, {1, "a c d", ""}}, "a b c d"), 0);
  EXPECT_EQ(LiveDraftMetrics::fixedPer100({{0, "a b c", ""}, {1, "a x c", ""}}, "a b c d"), 25);
}

}  // namespace
}  // namespace zandurex::test
