#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class SlidingWindowRoll : public testing::TestWithParam<AnswerRow> {};

TEST_P(SlidingWindowRoll, Decides) {
  EXPECT_EQ(test::call(kolvi_sliding_window_roll, GetParam().request.c_str()), GetParam().answer);
}

std::string rolls(std::uint64_t cut, std::uint64_t freeze, const char* parses = "[]") {
  return R"({"cutSamples":)" + std::to_string(cut) + R"(,"freezeWords":)" + std::to_string(freeze) +
         R"(,"parses":)" + parses + R"(,"reason":"rolls","rolls":true})";
}

std::string stays(const char* reason, const char* parses = "[]") {
  return std::string(R"({"cutSamples":0,"freezeWords":0,"parses":)") + parses + R"(,"reason":")" + reason +
         R"(","rolls":false})";
}

// The preset window of the offline recogniser: 30 s at 16 kHz over a 20 s limit.
#define PRESET R"("windowSamples":480000,"limitSamples":320000,"confirmedWords":8,"volatileWords":2)"

const AnswerRow kRows[] = {
    {"AtLimitStays", R"({"windowSamples":480000,"limitSamples":480000,"confirmedWords":12})", stays("belowLimit")},
    {"NoWordsCutAtLastSilenceInWindow",
     R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":0,"volatileWords":0,"silences":[16000,32000,500000]})",
     rolls(32000, 0)},
    {"NoConfirmedButVolatileWords",
     R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":0,"volatileWords":1,"silences":[16000]})",
     stays("notEnoughConfirmed")},
    {"NoWordsNoSilence", R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":0,"silences":[0]})",
     stays("notEnoughConfirmed")},
    {"WordStartsKeepLastTwoWords",
     R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":5,"wordStarts":[0,8000,16000,24000,32000]})",
     rolls(24000, 3)},
    {"TwoWordStartsNotEnough", R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":2,"wordStarts":[0,8000]})",
     stays("notEnoughConfirmed")},
    {"SecondLastStartAtZero", R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":3,"wordStarts":[0,0,8000]})",
     stays("notEnoughConfirmed")},
    {"PresetEvenSpreadEstimate", "{" PRESET "}", rolls(288000, 6)},
    {"PresetSilenceBeforeEstimate", "{" PRESET R"(,"silences":[100000,250000,400000]})", rolls(250000, 5)},
    {"PresetSilenceAfterEstimate", "{" PRESET R"(,"silences":[300000,350000,450000]})", rolls(300000, 6)},
    {"PresetSilenceTooFar", "{" PRESET R"(,"silences":[450000]})", stays("noSilenceBoundary")},
    {"PresetWordStartsTooFewFallBackToEstimate", "{" PRESET R"(,"wordStarts":[0,1000]})", rolls(288000, 6)},
    {"OneConfirmedWordNotEnough", R"({"windowSamples":480001,"limitSamples":480000,"confirmedWords":1})",
     stays("notEnoughConfirmed")},
    {"RollTrimsAndNormalisesHistory",
     R"({"windowSamples":1000,"limitSamples":10,"confirmedWords":3,"wordStarts":[0,100,200],"parses":["a  b c","a"]})",
     rolls(100, 1, R"(["b c",""])")},
    {"NoRollStillNormalisesHistory", R"({"windowSamples":10,"limitSamples":10,"confirmedWords":0,"parses":["a  b c"]})",
     stays("belowLimit", R"(["a b c"])")},
    {"NullVolatileMeansZero",
     R"({"windowSamples":10,"limitSamples":1,"confirmedWords":0,"volatileWords":null,"silences":[5]})", rolls(5, 0)},
    // Counts near 2^64 go through doubles without overflowing the cut.
    {"HugeCountsStayExact",
     R"({"windowSamples":18446744073709551615,"limitSamples":0,"confirmedWords":18446744073709551615,"volatileWords":18446744073709551615})",
     rolls(6917529027641081856u, 13835058055282163712u)},
    {"NullSilencesRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":0,"silences":null})", std::nullopt},
    {"NegativeWordStartRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":0,"wordStarts":[-1]})",
     std::nullopt},
    {"NullParsesRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":0,"parses":null})", std::nullopt},
    {"NumberParseRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":0,"parses":[1]})", std::nullopt},
    {"MissingWindowRefused", R"({"limitSamples":0,"confirmedWords":0})", std::nullopt},
    {"NullLimitRefused", R"({"windowSamples":1,"limitSamples":null,"confirmedWords":0})", std::nullopt},
    {"FractionalConfirmedRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":1.5})", std::nullopt},
    {"NegativeVolatileRefused", R"({"windowSamples":1,"limitSamples":0,"confirmedWords":0,"volatileWords":-1})",
     std::nullopt},
    {"StringLimitRefused", R"({"windowSamples":1,"limitSamples":"0","confirmedWords":0})", std::nullopt},
};

#undef PRESET

INSTANTIATE_TEST_SUITE_P(Core, SlidingWindowRoll, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
