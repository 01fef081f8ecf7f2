#include "live/LivePhraseDraftRecognizing.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

struct ConfidenceRow {
  std::string name;
  std::vector<float> segmentConfidences;
  std::optional<float> expected;
};
void PrintTo(const ConfidenceRow& row, std::ostream* out) { *out << row.name; }

class DraftConfidence : public testing::TestWithParam<ConfidenceRow> {};

const std::vector<ConfidenceRow> confidenceRows = {
    {"LastSegmentCounts", {0.2f, std::numeric_limits<float>::quiet_NaN(), 0.93f}, 0.93f},
    {"NoSegment", {}, std::nullopt},
    {"NotANumber", {0.5f, std::numeric_limits<float>::quiet_NaN()}, std::nullopt},
    {"Infinite", {std::numeric_limits<float>::infinity()}, std::nullopt},
};

TEST_P(DraftConfidence, ComesFromTheLastFiniteSegment) {
  RecognizedAudio audio{"text", {}};
  for (const float confidence : GetParam().segmentConfidences) {
    RecognizedSegment segment;
    segment.confidence = confidence;
    audio.segments.push_back(segment);
  }
  EXPECT_EQ(RecurrentDraftResult::of(audio), (RecurrentDraftResult{"text", GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(Table, DraftConfidence, testing::ValuesIn(confidenceRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
