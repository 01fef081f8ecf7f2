#include "live/LiveDraftModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zandurex::test {
namespace {

struct StepRow {
  std::string name;
  LiveDraftModel::Pace pace;
  double chunkSeconds;
  double milliseconds;
};

class DraftStep : public testing::TestWithParam<StepRow> {};

TEST_P(DraftStep, GrowsWithTheChunk) {
  const auto& row = GetParam();
  EXPECT_EQ(LiveDraftModel::stepMilliseconds(row.pace, row.chunkSeconds), row.milliseconds);
}

using Pace = LiveDraftModel::Pace;
const StepRow stepRows[] = {
    {"RecordingShort", Pace::recording, 5.9, 400},   {"RecordingAtSix", Pace::recording, 6, 800},
    {"RecordingAtTen", Pace::recording, 10, 1200},   {"DictationShort", Pace::dictation, 1, 250},
    {"DictationMiddle", Pace::dictation, 9.9, 500}, {"DictationLong", Pace::dictation, 12, 1000},
};
INSTANTIATE_TEST_SUITE_P(Table, DraftStep, testing::ValuesIn(stepRows), [](const auto& info) { return info.param.name; });

LiveDraftModel openModel() {
  LiveDraftModel model(LiveDraftMode::secretary, Pace::recording);
  model.startSession();
  model.beginChunk(7);
  return model;
}

TEST(LiveDraftModel, AsksOnlyForAnActiveOpenChunkOfASecondOrMore) {
  LiveDraftModel inactive(LiveDraftMode::secretary, Pace::recording);
  inactive.beginChunk(1);
  EXPECT_FALSE(inactive.nextRequest(2, 0));

  auto model = openModel();
  EXPECT_FALSE(model.nextRequest(0.9, 0));
  EXPECT_FALSE(model.nextRequest(2, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(model.nextRequest(2, 0), (LiveDraftModel::Request{1, 7}));

  model.closeChunk(7);
  EXPECT_FALSE(model.nextRequest(2, 5000));
}

TEST(LiveDraftModel, OneRequestInFlightAndDueStepsMoveOn) {
  auto model = openModel();
  const auto first = model.nextRequest(2, 0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(model.nextRequest(2, 399));  // not due
  EXPECT_FALSE(model.nextRequest(2, 400));  // due, but the first is in flight; next step at 800
  model.accept("hello", *first, 0);
  EXPECT_FALSE(model.nextRequest(2, 799));
  EXPECT_EQ(model.nextRequest(2, 800), (LiveDraftModel::Request{2, 7}));
}

TEST(LiveDraftModel, AcceptedTextIsTheOpenChunksTailUntilItCloses) {
  auto model = openModel();
  EXPECT_FALSE(model.line());
  const auto before = model;
  const auto request = *model.nextRequest(2, 0);
  EXPECT_EQ(model.accept("hello there", request, 0), (LiveDraftLine{"", "hello there"}));
  EXPECT_EQ(model.line(), (LiveDraftLine{"", "hello there"}));

  // A copy taken before the request undoes it: the same request is issued again.
  model = before;
  EXPECT_FALSE(model.line());
  EXPECT_EQ(model.nextRequest(2, 0), request);

  model.closeChunk(7);
  EXPECT_FALSE(model.accept("late", request, 0));
  EXPECT_FALSE(model.line());
}

}  // namespace
}  // namespace zandurex::test
