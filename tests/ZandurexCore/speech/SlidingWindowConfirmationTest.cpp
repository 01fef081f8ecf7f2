#include "speech/SlidingWindowConfirmation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

std::string lastRequest;

char* answered(const char* request, const char* answer) {
  lastRequest = request;
  char* copy = new char[std::strlen(answer) + 1];  // freed with kolvi_string_free
  std::strcpy(copy, answer);
  return copy;
}

char* confirmationCore(const char* request) {
  return answered(request, R"({"confirmedWords": 2, "confirmed": "a b", "volatile": "c", "parses": ["a b c"],
                               "prependedWords": 0, "removedWords": 0})");
}

char* rollCore(const char* request) {
  return answered(request, R"({"cutSamples": 1, "freezeWords": 0, "parses": [], "reason": "rolls", "rolls": true})");
}

TEST(SlidingWindowConfirmation, StableRoundsComeFromTheCore) { EXPECT_EQ(SlidingWindowConfirmation::stableRounds(), 2); }

TEST(SlidingWindowConfirmation, ConfirmWritesTheStableRoundsOnlyWhenGiven) {
  const auto answer = SlidingWindowConfirmation::confirm({"a b c"}, "", std::nullopt, confirmationCore);
  EXPECT_EQ(lastRequest, R"({"parses":["a b c"],"confirmed":""})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->confirmedWords, 2);
  EXPECT_EQ(answer->confirmed, "a b");
  EXPECT_EQ(answer->volatileText, "c");
  SlidingWindowConfirmation::confirm({"a b c"}, "", 2, confirmationCore);
  EXPECT_EQ(nlohmann::json::parse(lastRequest).at("stableRounds"), 2);
}

TEST(SlidingWindowConfirmation, RollWritesEmptyListsRatherThanLeavingThemOut) {
  SlidingWindowConfirmation::roll(10, 5, 1, 0, {"x"}, {}, {}, rollCore);
  EXPECT_EQ(lastRequest,
            R"({"windowSamples":10,"limitSamples":5,"confirmedWords":1,"volatileWords":0,"parses":["x"],)"
            R"("silences":[],"wordStarts":[]})");
}

TEST(SlidingWindowConfirmation, WordsAreConfirmedAfterThreeAgreeingDecodes) {
  const std::vector<std::string> decodes = {"the cat sat", "the cat sit on", "the cat sat on the"};
  std::vector<std::string> history;
  std::string confirmed;
  std::vector<SlidingWindowConfirmation::Answer> answers;
  for (const auto& decode : decodes) {
    history.push_back(decode);
    const auto answer = SlidingWindowConfirmation::confirm(history, confirmed, 2);
    ASSERT_TRUE(answer);
    confirmed = answer->confirmed;
    answers.push_back(*answer);
  }
  EXPECT_EQ(answers[0].confirmed, "");
  EXPECT_EQ(answers[0].volatileText, "the cat sat");
  EXPECT_EQ(answers[1].confirmed, "");
  EXPECT_EQ(answers[1].volatileText, "the cat sit on");
  EXPECT_EQ(answers[2].confirmed, "the cat");
  EXPECT_EQ(answers[2].confirmedWords, 2);
  EXPECT_EQ(answers[2].volatileText, "sat on the");
}

struct RollRow {
  std::string name;
  std::int64_t windowSamples;
  std::int64_t confirmedWords;
  std::int64_t volatileWords;
  std::string expectedReason;
  std::int64_t expectedCut;
  std::int64_t expectedFreeze;
};
void PrintTo(const RollRow& row, std::ostream* out) { *out << row.name; }

class RollDecision : public testing::TestWithParam<RollRow> {};

const std::vector<RollRow> rollRows = {
    {"AtTheLimit", 480'000, 8, 4, "belowLimit", 0, 0},
    {"PastTheLimit", 480'001, 8, 4, "rolls", 240'000, 6},
    {"NothingConfirmed", 600'000, 0, 4, "notEnoughConfirmed", 0, 0},
};

TEST_P(RollDecision, FollowsTheCoreRules) {
  const std::vector<std::string> parses(3, "one two three four five six seven eight nine ten eleven twelve");
  const auto roll = SlidingWindowConfirmation::roll(GetParam().windowSamples, 480'000, GetParam().confirmedWords,
                                                    GetParam().volatileWords, parses, {}, {});
  ASSERT_TRUE(roll);
  EXPECT_EQ(roll->reason, GetParam().expectedReason);
  EXPECT_EQ(roll->rolls, GetParam().expectedReason == "rolls");
  if (roll->rolls) {
    EXPECT_EQ(roll->cutSamples, GetParam().expectedCut);
    EXPECT_EQ(roll->freezeWords, GetParam().expectedFreeze);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RollDecision, testing::ValuesIn(rollRows),
                         [](const auto& info) { return info.param.name; });

TEST(SlidingWindowConfirmation, RefusalAnswersNothing) {
  EXPECT_FALSE(SlidingWindowConfirmation::confirm({"a"}, "", 2, [](const char*) -> char* { return nullptr; }));
  EXPECT_FALSE(SlidingWindowConfirmation::roll(1, 1, 0, 0, {}, {}, {}, [](const char* request) {
    return answered(request, R"({"cutSamples": 1})");
  }));
}

}  // namespace
}  // namespace zandurex::test
