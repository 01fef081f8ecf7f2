#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

constexpr const char* kAsk = R"({"ask":true,"updateAvailable":true,"useOffered":false})";
constexpr const char* kWait = R"({"ask":false,"updateAvailable":true,"useOffered":false})";
constexpr const char* kUseOffered = R"({"ask":false,"updateAvailable":true,"useOffered":true})";
constexpr const char* kNoUpdate = R"({"ask":false,"updateAvailable":false,"useOffered":true})";

// Revision "r2" offered over installed "r1" at `now`, with the stored record `record`.
std::string decide(const std::string& record, const std::string& now = "1000000") {
  return R"({"offeredRevision":"r2","installedRevision":"r1","now":)" + now +
         (record.empty() ? "" : R"(,"record":)" + record) + "}";
}

std::string declined(int declines, const std::string& at) {
  return R"({"revision":"r2","declines":)" + std::to_string(declines) + R"(,"lastDeclinedAt":)" + at + "}";
}

class ModelUpdateDecision : public testing::TestWithParam<AnswerRow> {};

TEST_P(ModelUpdateDecision, Decides) {
  EXPECT_EQ(test::call(kolvi_model_update_decision, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kDecisionRows[] = {
    {"NothingInstalled", R"({"offeredRevision":"r2","now":0})", kNoUpdate},
    {"InstalledEmpty", R"({"offeredRevision":"r2","installedRevision":"","now":0})", kNoUpdate},
    {"InstalledNotStringCountsAsNone", R"({"offeredRevision":"r2","installedRevision":5,"now":0})", kNoUpdate},
    {"AlreadyInstalledIgnoresRecord",
     R"({"offeredRevision":"r2","installedRevision":"r2","now":0,"record":{"revision":"r2","declines":2}})", kNoUpdate},
    {"NoRecordAsks", decide(""), kAsk},
    {"UnreadableRecordAsks", decide(R"({"declines":2})"), kAsk},
    {"AcceptedOlderRevisionDoesNotCarryOver", decide(R"({"revision":"r1","accepted":true})"), kAsk},
    {"Accepted", decide(R"({"revision":"r2","accepted":true,"declines":2})"), kUseOffered},
    {"FreshRecordAsks", decide(declined(0, "0")), kAsk},
    {"OneSecondShortOfAWeek", decide(declined(1, "1000"), "605799"), kWait},
    {"ExactlyAWeek", decide(declined(1, "1000"), "605800"), kAsk},
    {"ClockSetBack", decide(declined(1, "1000"), "999"), kAsk},
    {"TwiceDeclinedNeverAgain", decide(declined(2, "1000"), "99999999"), kWait},
    {"DeclinesAboveTwoReadAsTwo", decide(declined(5, "1000"), "99999999"), kWait},
    {"FractionalDeclinesReadAsZero", decide(R"({"revision":"r2","declines":1.0,"lastDeclinedAt":1000})", "2000"),
     kAsk},
    {"NegativeDeclinedAtReadAsZero", decide(declined(1, "-5"), "604799"), kWait},
    {"OfferedEmptyRefused", R"({"offeredRevision":"","installedRevision":"r1","now":0})", std::nullopt},
    {"OfferedMissingRefused", R"({"installedRevision":"r1","now":0})", std::nullopt},
    {"NowMissingRefusedEvenWhenUnused", R"({"offeredRevision":"r2"})", std::nullopt},
    {"NowStringRefused", decide("", R"("5")"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ModelUpdateDecision, testing::ValuesIn(kDecisionRows), test::row_name);

class ModelUpdateAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(ModelUpdateAnswer, Records) {
  EXPECT_EQ(test::call(kolvi_model_update_answer, GetParam().request.c_str()), GetParam().answer);
}

std::string answer(const std::string& choice, const std::string& record, const std::string& now = "500") {
  return R"({"offeredRevision":"r2","answer":")" + choice + R"(","now":)" + now +
         (record.empty() ? "" : R"(,"record":)" + record) + "}";
}

const AnswerRow kAnswerRows[] = {
    {"FirstLater", answer("later", ""), R"({"accepted":false,"declines":1,"lastDeclinedAt":500.0,"revision":"r2"})"},
    {"SecondLater", answer("later", declined(1, "100")),
     R"({"accepted":false,"declines":2,"lastDeclinedAt":500.0,"revision":"r2"})"},
    {"ThirdLaterStaysAtTwoAndMovesTime", answer("later", declined(2, "100"), "900.5"),
     R"({"accepted":false,"declines":2,"lastDeclinedAt":900.5,"revision":"r2"})"},
    {"LaterForNewRevisionStartsAfresh", answer("later", R"({"revision":"r1","declines":2,"accepted":true})"),
     R"({"accepted":false,"declines":1,"lastDeclinedAt":500.0,"revision":"r2"})"},
    {"LaterBeforeEpochStoresZero", answer("later", "", "-3"),
     R"({"accepted":false,"declines":1,"lastDeclinedAt":0.0,"revision":"r2"})"},
    {"UpdateKeepsDeclines", answer("update", declined(1, "100")),
     R"({"accepted":true,"declines":1,"lastDeclinedAt":100.0,"revision":"r2"})"},
    {"UpdateOnFreshRecord", answer("update", "5"),
     R"({"accepted":true,"declines":0,"lastDeclinedAt":0.0,"revision":"r2"})"},
    {"CapitalisedAnswerRefused", answer("Later", ""), std::nullopt},
    {"AnswerMissingRefused", R"({"offeredRevision":"r2","now":0})", std::nullopt},
    {"NowMissingRefused", R"({"offeredRevision":"r2","answer":"later"})", std::nullopt},
    {"OfferedNumberRefused", R"({"offeredRevision":2,"answer":"later","now":0})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ModelUpdateAnswer, testing::ValuesIn(kAnswerRows), test::row_name);

// The stored record travels from each answer into the next decision, as the application keeps it.
TEST(ModelUpdatePrompt, AskedTwicePerRevisionWhenPutOff) {
  constexpr double kWeek = 604800;
  std::string record = "null";
  const auto ask_at = [&](double now) {
    const std::string request = R"({"offeredRevision":"r2","installedRevision":"r1","record":)" + record +
                                R"(,"now":)" + std::to_string(now) + "}";
    return test::call(kolvi_model_update_decision, request.c_str()) == kAsk;
  };
  const auto later_at = [&](double now) {
    const std::string request = R"({"offeredRevision":"r2","answer":"later","record":)" + record + R"(,"now":)" +
                                std::to_string(now) + "}";
    record = test::call(kolvi_model_update_answer, request.c_str()).value();
  };

  EXPECT_TRUE(ask_at(1000));
  later_at(1000);
  EXPECT_FALSE(ask_at(1000 + kWeek - 1));
  EXPECT_TRUE(ask_at(1000 + kWeek));
  EXPECT_TRUE(ask_at(10));  // clock set back before the "later"
  later_at(1000 + kWeek);
  EXPECT_FALSE(ask_at(1000 + 10 * kWeek));
  EXPECT_FALSE(ask_at(10));
}

}  // namespace
}  // namespace kolvi
