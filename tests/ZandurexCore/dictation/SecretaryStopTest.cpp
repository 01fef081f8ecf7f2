#include <gtest/gtest.h>

#include "dictation/SecretaryStop.h"

namespace zandurex {
namespace {

struct StopRow {
  std::string name;
  SecretaryStop stop;
  std::int64_t recognized;
  std::int64_t inserted;
  std::optional<DictationOutcome> expected;
};

void PrintTo(const StopRow& row, std::ostream* out) { *out << row.name; }

const StopRow kStopRows[] = {
    {"CrossWithNothingInsertedIsCancelled", SecretaryStop::cross, 3, 0, DictationOutcome::cancelled},
    {"CrossWithAPieceInIsPasted", SecretaryStop::cross, 3, 1, DictationOutcome::pasted},
    {"SecondPressWithNothingInsertedRecordsNothing", SecretaryStop::secondPress, 3, 0, std::nullopt},
    {"SecondPressWithPiecesInIsPasted", SecretaryStop::secondPress, 3, 2, DictationOutcome::pasted},
    {"TargetGoneIsCancelled", SecretaryStop::targetGone, 3, 3, DictationOutcome::cancelled},
    {"NothingRecognisedRecordsNothing", SecretaryStop::cross, 0, 0, std::nullopt},
};

class SecretaryHistory : public testing::TestWithParam<StopRow> {};

TEST_P(SecretaryHistory, FollowsTheCore) {
  const StopRow& row = GetParam();
  EXPECT_EQ(historyOutcome(row.stop, row.recognized, row.inserted), row.expected);
}

INSTANTIATE_TEST_SUITE_P(SecretaryStop, SecretaryHistory, testing::ValuesIn(kStopRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
