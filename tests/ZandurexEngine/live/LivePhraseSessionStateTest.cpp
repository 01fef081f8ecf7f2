#include "live/LivePhraseSessionState.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace zandurex::test {
namespace {

// Durations in milliseconds; a negative entry records a failure.
struct FuseRow {
  std::string name;
  std::vector<double> drafts;
  bool expectedTripped;
};
void PrintTo(const FuseRow& row, std::ostream* out) { *out << row.name; }

class Fuse : public testing::TestWithParam<FuseRow> {};

const std::vector<FuseRow> fuseRows = {
    {"SlowMedianTrips", {500, 700, 650, 400, 900}, true},
    {"MedianOfExactly600Holds", {500, 600, 700, 550, 650}, false},
    {"FourSlowDraftsAreNotEnough", {5000, 5000, 5000, 5000}, false},
    {"FifthDraftOfAnyLengthCompletesTheMedian", {5000, 5000, 5000, 5000, 1}, true},
    {"OnlyTheLatestFiveCount", {5000, 5000, 100, 100, 100, 5000, 5000}, false},
    {"SuccessResetsTheFailureCount", {-1, -1, 100, -1, -1}, false},
    {"ThreeFailuresInARowTrip", {100, -1, -1, -1}, true},
    {"NothingCountsOnceTripped", {-1, -1, -1, 100, 100, 100, 100, 100}, true},
};

TEST_P(Fuse, TripsAsExpected) {
  LivePhraseSessionState state;
  for (const double draft : GetParam().drafts) {
    if (draft < 0) {
      state.recordFailure();
    } else {
      state.recordSuccess(draft);
    }
  }
  EXPECT_EQ(state.isTripped(), GetParam().expectedTripped);
}

INSTANTIATE_TEST_SUITE_P(Table, Fuse, testing::ValuesIn(fuseRows), [](const auto& info) { return info.param.name; });

TEST(LivePhraseSessionState, NumbersPhrasesFromOneAndTripsOnRequest) {
  LivePhraseSessionState state;
  EXPECT_EQ(state.nextChunkID(), 1);
  EXPECT_EQ(state.nextChunkID(), 2);
  EXPECT_EQ(state.nextChunkID(), 3);
  state.trip();
  EXPECT_TRUE(state.isTripped());
}

}  // namespace
}  // namespace zandurex::test
