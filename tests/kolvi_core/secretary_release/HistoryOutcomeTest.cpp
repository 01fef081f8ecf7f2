#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> outcome;  // nothing: null answer; "null": no outcome
};

class SecretaryHistoryOutcome : public testing::TestWithParam<Row> {};

TEST_P(SecretaryHistoryOutcome, Decides) {
  const auto answer = test::call(kolvi_secretary_history_outcome, GetParam().request.c_str());
  if (!GetParam().outcome) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"outcome":)" + *GetParam().outcome + "}");
}

const Row kRows[] = {
    {"SecondPressNothingInserted", R"({"stop":"secondPress","recognizedCount":3,"insertedCount":0})", "null"},
    {"SecondPressInserted", R"({"stop":"secondPress","recognizedCount":3,"insertedCount":1})", R"("pasted")"},
    {"CrossNothingInserted", R"({"stop":"cross","recognizedCount":3,"insertedCount":0})", R"("cancelled")"},
    {"CrossInserted", R"({"stop":"cross","recognizedCount":3,"insertedCount":2})", R"("pasted")"},
    {"TargetGoneAlwaysCancelled", R"({"stop":"targetGone","recognizedCount":5,"insertedCount":5})", R"("cancelled")"},
    {"NothingRecognised", R"({"stop":"cross","recognizedCount":0,"insertedCount":4})", "null"},
    {"NegativeCountsAccepted", R"({"stop":"cross","recognizedCount":-1,"insertedCount":-1})", "null"},
    {"ClipboardWinsForCross", R"({"stop":"cross","recognizedCount":2,"insertedCount":2,"clipboardCount":1})",
     R"("clipboardOnly")"},
    {"ClipboardWinsForTargetGone", R"({"stop":"targetGone","recognizedCount":2,"insertedCount":0,"clipboardCount":1})",
     R"("clipboardOnly")"},
    {"ZeroClipboardIgnored", R"({"stop":"secondPress","recognizedCount":2,"insertedCount":1,"clipboardCount":0})",
     R"("pasted")"},
    {"FractionalInsertedRefused", R"({"stop":"cross","recognizedCount":3,"insertedCount":1.5})", std::nullopt},
    {"UnknownStopRefused", R"({"stop":"escape","recognizedCount":3,"insertedCount":0})", std::nullopt},
    {"MissingRecognisedRefused", R"({"stop":"cross","insertedCount":0})", std::nullopt},
    {"CountAboveInt64Refused", R"({"stop":"cross","recognizedCount":9223372036854775808,"insertedCount":0})",
     std::nullopt},
    {"NullClipboardRefused", R"({"stop":"cross","recognizedCount":1,"insertedCount":0,"clipboardCount":null})",
     std::nullopt},
    {"StringCountRefused", R"({"stop":"cross","recognizedCount":"1","insertedCount":0})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, SecretaryHistoryOutcome, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
