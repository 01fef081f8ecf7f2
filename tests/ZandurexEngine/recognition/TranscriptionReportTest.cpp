#include "recognition/TranscriptionReport.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

RecognizedSegment segment(std::string text, std::int64_t start, std::int64_t length, bool hasTimings = true) {
  return {std::move(text), start, length, 0.5, 1.25, 0.8187308f, {{"w", 0.5, 0.75}}, hasTimings};
}

struct OffsetCase {
  std::string name;
  RecognizedAudio audio;
  std::vector<std::pair<std::int64_t, std::int64_t>> expected;  // UTF-16 start and length per segment
};

void PrintTo(const OffsetCase& row, std::ostream* out) { *out << row.name; }

class TranscriptionReportOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(TranscriptionReportOffsetTest, CountsUtf16Units) {
  const OffsetCase& row = GetParam();
  const auto document = nlohmann::json::parse(TranscriptionReport(row.audio, "test").jsonData());
  std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
  for (const auto& reported : document["segments"]) {
    bounds.emplace_back(reported["textStart"].get<std::int64_t>(), reported["textLength"].get<std::int64_t>());
  }
  EXPECT_EQ(bounds, row.expected);
}

const OffsetCase kOffsetCases[] = {
    {"PlainText", {"ab cd", {segment("ab", 0, 2), segment("cd", 3, 2)}}, {{0, 2}, {3, 2}}},
    {"EmojiBeforeASegmentAddsOneUnit",
     {"\U0001F600 hi \U0001F44D ok", {segment("hi", 2, 2), segment("ok", 7, 2)}}, {{3, 2}, {9, 2}}},
    {"CombiningAccentIsOneCharacterButTwoUnits",
     {"cafe\u0301 noir", {segment("cafe\u0301", 0, 4), segment("noir", 5, 4)}}, {{0, 5}, {6, 4}}},
    {"SegmentEndingAtTheTextsEnd", {"x \U0001F600", {segment("\U0001F600", 2, 1)}}, {{2, 2}}},
    {"MarkersPastTheEndStayZero", {"abc", {segment("c", 2, 5), segment("z", 9, 1)}}, {{2, -2}, {0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Results, TranscriptionReportOffsetTest, testing::ValuesIn(kOffsetCases),
                         [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST(TranscriptionReportTest, DocumentHasEveryMemberInSortedOrder) {
  const RecognizedAudio audio{"a/b", {segment("a/b", 0, 3)}};
  const std::string json = TranscriptionReport(audio, "sherpa/parakeet").jsonData();

  const auto document = nlohmann::json::parse(json);
  EXPECT_EQ(document["schemaVersion"], 1);
  EXPECT_EQ(document["producer"], "sherpa/parakeet");
  EXPECT_EQ(document["text"], "a/b");
  EXPECT_EQ(document["textOffsetUnit"], "utf16");
  EXPECT_EQ(document["warnings"], nlohmann::json::array({"alternatives_unsupported"}));
  const auto& reported = document["segments"][0];
  EXPECT_EQ(reported["alternatives"], nlohmann::json::array());
  EXPECT_DOUBLE_EQ(reported["start"].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(reported["duration"].get<double>(), 1.25);
  EXPECT_EQ(reported["words"], nlohmann::json::parse(R"([{"end": 0.75, "start": 0.5, "word": "w"}])"));
  // A 32-bit confidence keeps its own short digits.
  EXPECT_NE(json.find("\"confidence\": 0.8187308"), std::string::npos) << json;
  EXPECT_EQ(json.find("\\/"), std::string::npos) << "slashes are not escaped";
  const std::vector<std::string> order{"\"producer\"", "\"schemaVersion\"", "\"segments\"", "\"alternatives\"",
                                       "\"confidence\"", "\"duration\"", "\"start\"", "\"text\"", "\"textLength\"",
                                       "\"textStart\"", "\"words\"", "\"textOffsetUnit\"", "\"warnings\""};
  std::size_t previous = 0;
  for (const std::string& key : order) {
    const std::size_t at = json.find(key, previous);
    ASSERT_NE(at, std::string::npos) << key << " out of order in " << json;
    previous = at;
  }
}

TEST(TranscriptionReportTest, NoSegmentsWarnOnlyAboutAlternatives) {
  const auto document = nlohmann::json::parse(TranscriptionReport({"", {}}, "p").jsonData());
  EXPECT_EQ(document["segments"], nlohmann::json::array());
  EXPECT_EQ(document["warnings"], nlohmann::json::array({"alternatives_unsupported"}));
}

TEST(TranscriptionReportTest, SegmentWithoutTimingsAddsTheSecondWarning) {
  const RecognizedAudio audio{"a b", {segment("a", 0, 1), segment("b", 2, 1, false)}};
  const auto document = nlohmann::json::parse(TranscriptionReport(audio, "p").jsonData());
  EXPECT_EQ(document["warnings"], nlohmann::json::array({"alternatives_unsupported", "timings_missing"}));
}

TEST(TranscriptionReportTest, NonFiniteTimeFailsTheWholeDocument) {
  RecognizedAudio audio{"a", {segment("a", 0, 1)}};
  audio.segments[0].words[0].end = std::numeric_limits<double>::infinity();
  EXPECT_THROW(TranscriptionReport(audio, "p").jsonData(), TranscriptionReport::NonFiniteNumber);
  audio.segments[0].words.clear();
  audio.segments[0].confidence = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(TranscriptionReport(audio, "p").jsonData(), TranscriptionReport::NonFiniteNumber);
}

}  // namespace
}  // namespace zandurex::test
