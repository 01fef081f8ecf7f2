#include "downloads/RecognitionModelUpdateStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {
namespace {

using Answer = RecognitionModelUpdateAnswer;
constexpr double kT = 1'700'000'000;
const std::string kOld(40, 'a');
const std::string kNew(40, 'b');

class RecognitionModelUpdateStoreTest : public testing::Test {
 protected:
  RecognitionModelUpdateStore store() {
    return RecognitionModelUpdateStore(storage, [this] { return now; });
  }

  InMemoryRecognitionModelUpdateStorage storage;
  double now = kT;
};

struct DecisionRow {
  std::string name;
  std::optional<std::string> installed;
  std::vector<Answer> answers;  // given at time T about kNew
  double decidedAt;
  RecognitionModelUpdateDecision decision;
};

class UpdateDecisionTest : public RecognitionModelUpdateStoreTest, public testing::WithParamInterface<DecisionRow> {};

TEST_P(UpdateDecisionTest, DecisionFollowsTheRecordedAnswers) {
  auto updates = store();
  for (const auto answer : GetParam().answers) updates.answer(answer, kNew);
  now = GetParam().decidedAt;
  EXPECT_EQ(updates.decision(GetParam().installed, kNew), GetParam().decision);
}

INSTANTIATE_TEST_SUITE_P(
    Records, UpdateDecisionTest,
    testing::ValuesIn(std::vector<DecisionRow>{
        {"NothingInstalled", std::nullopt, {Answer::later, Answer::later}, kT, {true, false, false}},
        {"EmptyInstalled", "", {}, kT, {true, false, false}},
        {"InstalledIsOffered", kNew, {Answer::later, Answer::later}, kT, {true, false, false}},
        {"NoRecord", kOld, {}, kT, {false, true, true}},
        {"OneLaterWithinAWeek", kOld, {Answer::later}, kT + 604799, {false, false, true}},
        {"OneLaterAWeekAgo", kOld, {Answer::later}, kT + 604800, {false, true, true}},
        {"ClockSetBack", kOld, {Answer::later}, kT - 1, {false, true, true}},
        {"TwoLaters", kOld, {Answer::later, Answer::later}, kT + 10 * 604800, {false, false, true}},
        {"LaterThenUpdate", kOld, {Answer::later, Answer::update}, kT, {true, false, true}},
        {"UpdateThenLater", kOld, {Answer::update, Answer::later}, kT, {false, false, true}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(RecognitionModelUpdateStoreTest, AnswersAreSavedAndReadBackAtTheNextLaunch) {
  store().answer(Answer::later, kNew);
  auto updates = store();
  updates.answer(Answer::later, kNew);
  now = kT + 5;
  updates.answer(Answer::later, kNew);
  EXPECT_EQ(store().record(), (RecognitionModelUpdateRecord{kNew, 2, kT + 5, false}));

  updates.answer(Answer::update, kOld);  // another revision starts afresh
  EXPECT_EQ(store().record(), (RecognitionModelUpdateRecord{kOld, 0, 0, true}));
}

struct StoredRow {
  std::string name;
  std::string stored;
  std::optional<RecognitionModelUpdateRecord> record;
};

class StoredFormTest : public testing::TestWithParam<StoredRow> {};

TEST_P(StoredFormTest, StoredFormIsReadLeniently) {
  EXPECT_EQ(RecognitionModelUpdateRecord::decode(GetParam().stored), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredFormTest,
    testing::ValuesIn(std::vector<StoredRow>{
        {"NegativeDeclines", R"({"revision":"r","declines":-3})", RecognitionModelUpdateRecord{"r", 0, 0, false}},
        {"NullsReadAsZero", R"({"revision":"r","declines":null,"lastDeclinedAt":null,"accepted":null})",
         RecognitionModelUpdateRecord{"r", 0, 0, false}},
        {"DeclinesAboveTheCapStay", R"({"revision":"r","declines":7,"lastDeclinedAt":-5,"accepted":true})",
         RecognitionModelUpdateRecord{"r", 7, 0, true}},
        {"NoRevision", R"({"declines":1})", std::nullopt},
        {"WrongType", R"({"revision":"r","accepted":"yes"})", std::nullopt},
        {"NotJson", "garbage", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

TEST(RecognitionModelUpdateRecord, ClampedRepairsImpossibleValues) {
  const RecognitionModelUpdateRecord odd{"r", -1, std::numeric_limits<double>::infinity(), true};
  EXPECT_EQ(odd.clamped(), (RecognitionModelUpdateRecord{"r", 0, 0, true}));
  const RecognitionModelUpdateRecord record{"r", 2, 12.5, false};
  EXPECT_EQ(RecognitionModelUpdateRecord::decode(record.encode()), record);
}

}  // namespace
}  // namespace zandurex
