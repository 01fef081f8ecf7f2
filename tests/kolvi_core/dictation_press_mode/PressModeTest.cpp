// Hold-to-talk or hands-free, and the verdicts of the key poll during a hold.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class PressMode : public testing::TestWithParam<Row> {};

TEST_P(PressMode, Decided) {
  const auto answer = test::call(kolvi_dictation_press_mode, GetParam().request.c_str());
  EXPECT_EQ(answer, GetParam().answer ? std::optional(R"({"mode":")" + *GetParam().answer + R"("})") : std::nullopt);
}

const Row kModeRows[] = {
    {"MenuIsHandsFree", R"({"source":"menu","elapsedSeconds":0})", "secretary"},
    {"MenuIgnoresRelease", R"({"source":"menu","elapsedSeconds":3,"releasedAfterSeconds":3})", "secretary"},
    {"ReleasedJustBeforeThreshold", R"({"source":"hotkey","elapsedSeconds":1,"releasedAfterSeconds":0.49})", "secretary"},
    {"ReleasedAtThreshold", R"({"source":"hotkey","elapsedSeconds":1,"releasedAfterSeconds":0.5})", "holdToTalk"},
    {"StillDownBeforeThreshold", R"({"source":"hotkey","elapsedSeconds":0.49,"modifierHeld":false})", "undecided"},
    {"StillDownAtThresholdHeld", R"({"source":"hotkey","elapsedSeconds":0.5,"modifierHeld":true})", "holdToTalk"},
    {"LateAndLetGo", R"({"source":"hotkey","elapsedSeconds":0.7,"modifierHeld":false})", "secretary"},
    {"LateAndUnreadable", R"({"source":"hotkey","elapsedSeconds":0.7,"modifierHeld":null})", "holdToTalk"},
    {"LateWithoutReading", R"({"source":"hotkey","elapsedSeconds":0.7})", "holdToTalk"},
    {"NullReleaseIsStillDown", R"({"source":"hotkey","elapsedSeconds":0.2,"releasedAfterSeconds":null})", "undecided"},
    {"NegativeTimesComparedAsGiven", R"({"source":"hotkey","elapsedSeconds":-4})", "undecided"},
    {"ReleaseStringRefused", R"({"source":"hotkey","elapsedSeconds":1,"releasedAfterSeconds":"0.2"})", std::nullopt},
    {"HeldNumberRefused", R"({"source":"hotkey","elapsedSeconds":1,"modifierHeld":1})", std::nullopt},
    {"SourceOtherCaseRefused", R"({"source":"Hotkey","elapsedSeconds":0})", std::nullopt},
    {"ElapsedMissingRefused", R"({"source":"menu"})", std::nullopt},
    {"ElapsedStringRefused", R"({"source":"hotkey","elapsedSeconds":"1"})", std::nullopt},
    {"NotAnObjectRefused", R"("hotkey")", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, PressMode, testing::ValuesIn(kModeRows), [](const auto& info) { return info.param.name; });

class HoldPoll : public testing::TestWithParam<Row> {};

TEST_P(HoldPoll, Verdict) {
  const auto answer = test::call(kolvi_dictation_hold_poll, GetParam().request.c_str());
  EXPECT_EQ(answer, GetParam().answer ? std::optional(R"({"verdict":")" + *GetParam().answer + R"("})") : std::nullopt);
}

const Row kPollRows[] = {
    {"NoSamplesAtSelfCheck", R"({"samples":[],"elapsedSeconds":0.5})", "pollBroken"},
    {"NoSamplesEarly", R"({"samples":[],"elapsedSeconds":0.3})", "held"},
    {"NeverDownEarly", R"({"samples":[false,false,false,false],"elapsedSeconds":0.2})", "held"},
    {"NeverDownLate", R"({"samples":[false,false,false,false],"elapsedSeconds":0.6})", "pollBroken"},
    {"TwoMisses", R"({"samples":[true,false,false],"elapsedSeconds":2})", "held"},
    {"ThreeMisses", R"({"samples":[true,false,false,false],"elapsedSeconds":0.2})", "released"},
    {"DownAgain", R"({"samples":[true,false,false,false,true],"elapsedSeconds":2})", "held"},
    {"EarlierGapsIgnored", R"({"samples":[false,false,false,true,false],"elapsedSeconds":2})", "held"},
    {"NonBooleanSampleRefused", R"({"samples":[true,1],"elapsedSeconds":0.2})", std::nullopt},
    {"SamplesMissingRefused", R"({"elapsedSeconds":0.2})", std::nullopt},
    {"ElapsedMissingRefused", R"({"samples":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, HoldPoll, testing::ValuesIn(kPollRows), [](const auto& info) { return info.param.name; });

TEST(PressConstants, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_dictation_press_constants),
            R"({"holdThresholdSeconds":0.5,"minRecordingDuration":0.4,"pollIntervalSeconds":0.05,)"
            R"("pollMissesToRelease":3,"pollSelfCheckSeconds":0.5})");
}

}  // namespace
}  // namespace kolvi
