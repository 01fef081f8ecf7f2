#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class DownloadEta : public testing::TestWithParam<AnswerRow> {};

TEST_P(DownloadEta, Estimates) {
  EXPECT_EQ(test::call(kolvi_download_eta, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"SingleSampleHasNoElapsedTime", R"({"samples":[[5,0.5]]})", R"({"seconds":null})"},
    {"ExactMultipleOfFiveStays", R"({"samples":[[0,0.0],[10,0.5]]})", R"({"seconds":10})"},
    {"RoundsUpToNextFive", R"({"samples":[[0,0.0],[10,0.6]]})", R"({"seconds":10})"},
    {"AtLeastFive", R"({"samples":[[0,0.0],[4,0.9]]})", R"({"seconds":5})"},
    {"OneStepAboveFive", R"({"samples":[[0,0.0],[10,0.4]]})", R"({"seconds":15})"},
    {"CapReachedExactly", R"({"samples":[[0,0.0],[10,0.00552486187845304]]})", R"({"seconds":1800})"},
    {"AboveCapGivesNone", R"({"samples":[[0,0.0],[10,0.005]]})", R"({"seconds":null})"},
    {"UnderMinimumElapsed", R"({"samples":[[0,0.2],[2.5,0.5]]})", R"({"seconds":null})"},
    {"MinimumElapsedExactly", R"({"samples":[[0,0.0],[3,0.5]]})", R"({"seconds":5})"},
    {"CompleteGivesNone", R"({"samples":[[0,0.0],[10,1.0]]})", R"({"seconds":null})"},
    {"GainOfExactlyTheThresholdIsNotEnough", R"({"samples":[[0,0],[10,0.001]]})", R"({"seconds":null})"},
    {"ProgressGoingBackwardsGivesNone", R"({"samples":[[0,0.5],[10,0.2]]})", R"({"seconds":null})"},
    // Window of 15 s: the sample at 20 is the reference for 30, not the one at 10.
    {"ReferenceIsEarliestInsideWindow", R"({"samples":[[0,0.0],[10,0.1],[20,0.5],[30,0.6]]})",
     R"({"seconds":40})"},
    {"SampleExactly15SecondsOldIsReference", R"({"samples":[[0,0.0],[15,0.6]]})", R"({"seconds":10})"},
    {"SampleJustOutsideWindowIsSkipped", R"({"samples":[[0,0.0],[0.5,0.3],[15.5,0.6]]})", R"({"seconds":20})"},
    {"NegativeAndFractionalTimes", R"({"samples":[[-10.5,0.0],[-0.5,0.5]]})", R"({"seconds":10})"},
    {"EqualTimesRefused", R"({"samples":[[0,0.0],[0,0.5]]})", std::nullopt},
    {"DecreasingTimesRefused", R"({"samples":[[5,0.0],[1,0.5]]})", std::nullopt},
    {"FractionAboveOneRefused", R"({"samples":[[0,0.0],[10,1.2]]})", std::nullopt},
    {"NegativeFractionRefused", R"({"samples":[[0,-0.1]]})", std::nullopt},
    {"EmptySamplesRefused", R"({"samples":[]})", std::nullopt},
    {"MissingSamplesRefused", R"({})", std::nullopt},
    {"SamplesNotArrayRefused", R"({"samples":{}})", std::nullopt},
    {"SampleOfThreeRefused", R"({"samples":[[0,0.0,1]]})", std::nullopt},
    {"SampleWithStringRefused", R"({"samples":[["0",0.0]]})", std::nullopt},
    {"SampleObjectRefused", R"({"samples":[{"t":0,"f":0}]})", std::nullopt},
    {"ArrayRequestRefused", R"([[0,0.0]])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DownloadEta, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
