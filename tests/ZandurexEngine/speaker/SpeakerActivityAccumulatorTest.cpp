#include "speaker/SpeakerActivityAccumulator.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

// Frames holding their number (1, 2, 3, …) in the first slot and 0.5 in the
// last, so the sums show which frames a line received.
std::vector<float> numberedFrames(int count, int firstNumber = 1) {
  std::vector<float> frames(static_cast<std::size_t>(count) * 8, 0.0f);
  for (int i = 0; i < count; ++i) {
    frames[static_cast<std::size_t>(i) * 8] = static_cast<float>(firstNumber + i);
    frames[static_cast<std::size_t>(i) * 8 + 7] = 0.5f;
  }
  return frames;
}

std::vector<float> firstValues(std::vector<float> values, std::size_t count) {
  values.resize(count);
  return values;
}

SpeakerLineActivity activity(float firstSlot, float lastSlot, std::int64_t frames) {
  SpeakerLineActivity line;
  line.activity[0] = firstSlot;
  line.activity[7] = lastSlot;
  line.frames = frames;
  return line;
}

struct Step {
  std::string line;  // appended with `samples` samples, or empty to consume
  std::int64_t samples;
  std::vector<float> probabilities;
  std::int64_t frameCount;
};

Step line(std::string id, std::int64_t samples) { return {std::move(id), samples, {}, 0}; }
Step frames(std::vector<float> probabilities, std::int64_t count) { return {"", 0, std::move(probabilities), count}; }

struct AccumulatorCase {
  std::string name;
  std::vector<Step> steps;
  std::map<std::string, SpeakerLineActivity> expected;
};

void PrintTo(const AccumulatorCase& row, std::ostream* out) { *out << row.name; }

class SpeakerActivityAccumulatorTest : public testing::TestWithParam<AccumulatorCase> {};

TEST_P(SpeakerActivityAccumulatorTest, SumsEachLinesFrames) {
  SpeakerActivityAccumulator accumulator;
  for (const Step& step : GetParam().steps) {
    if (step.line.empty()) {
      accumulator.consume(step.probabilities, step.frameCount);
    } else {
      accumulator.appendLine(step.line, step.samples);
    }
  }
  EXPECT_EQ(accumulator.lines(), GetParam().expected);
}

const AccumulatorCase kAccumulatorCases[] = {
    // Samples 0–99 cross no frame boundary; 100–199 get frame 0; 200–399 frame 1.
    {"LinesOfHundredHundredAndTwoHundredSamples",
     {line("a", 100), line("b", 100), line("c", 200), frames(numberedFrames(2), 2)},
     {{"b", activity(1, 0.5f, 1)}, {"c", activity(2, 0.5f, 1)}}},
    {"SeventeenProbabilitiesMakeTwoWholeFrames",
     {line("a", 1600), frames(firstValues(numberedFrames(3), 17), 3)},
     {{"a", activity(3, 1.0f, 2)}}},
    {"FramesPastTheLastLineAreDroppedAndNotGivenToLaterLines",
     {line("a", 320), frames(numberedFrames(4), 4), line("b", 320), frames(numberedFrames(2, 5), 2)},
     {{"a", activity(3, 1.0f, 2)}}},
    {"SameIdentifierAddsIntoOneLine",
     {line("a", 160), line("b", 160), line("a", 160), frames(numberedFrames(3), 3)},
     {{"a", activity(4, 1.0f, 2)}, {"b", activity(2, 0.5f, 1)}}},
    {"CountsBelowOneAreIgnored", {line("a", 0), line("b", -5), line("c", 160), frames(numberedFrames(1), 1)},
     {{"c", activity(1, 0.5f, 1)}}},
    {"FramesMayArriveInSeveralRuns",
     {line("a", 480), frames(numberedFrames(1), 1), frames(numberedFrames(2, 2), 2)},
     {{"a", activity(6, 1.5f, 3)}}},
};

INSTANTIATE_TEST_SUITE_P(Streams, SpeakerActivityAccumulatorTest, testing::ValuesIn(kAccumulatorCases),
                         [](const testing::TestParamInfo<AccumulatorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
