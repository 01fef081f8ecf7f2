#include "recognition/RecognizedAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

RecognizedSegment segment(std::vector<RecognizedWord> words, bool hasTimings = true) {
  RecognizedSegment made;
  made.words = std::move(words);
  made.hasTimings = hasTimings;
  return made;
}

struct OverlapCase {
  std::string name;
  RecognizedAudio audio;
  double droppingFirst;
  double unheardByPrevious;
  std::optional<std::string> expected;
};

void PrintTo(const OverlapCase& row, std::ostream* out) { *out << row.name; }

class TextDroppingOverlapTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(TextDroppingOverlapTest, CutsByWordStarts) {
  const OverlapCase& row = GetParam();
  EXPECT_EQ(row.audio.textDroppingOverlap(row.droppingFirst, row.unheardByPrevious), row.expected);
}

const RecognizedAudio kFourWords{
    "one two three four",
    {segment({{"one", 0.5, 0.6}, {"two", 0.625, 0.7}}), segment({{"three", 0.75, 0.9}, {"four", 0.25, 1.0}})}};

const OverlapCase kOverlapCases[] = {
    {"NoSegmentsGiveNothing", {"text", {}}, 1.0, 0.0, std::nullopt},
    {"WordAtTheCutoffIsKeptAndLaterWordsWhateverTheirStart", kFourWords, 1.0, 0.25, "three four"},
    {"NegativeCutoffKeepsEveryWordWithNormalisedSpaces",
     {"  first\nsecond  ", {segment({{"first", 0.1, 0.2}, {"second", 0.3, 0.4}})}}, 0.2, 0.5, "first second"},
    {"UndefinedCutoffCountsAsZero", kFourWords, std::numeric_limits<double>::quiet_NaN(), 0.0, "one two three four"},
    {"EveryWordBeforeTheCutoffGivesEmptyText", {"a b", {segment({{"a", 0.1, 0.2}, {"b", 0.2, 0.3}})}}, 5.0, 0.0, ""},
    {"WordHoldingASpaceBreaksTheMatch", {"new york", {segment({{"new york", 0.0, 0.5}})}}, 0.0, 0.0, std::nullopt},
    {"SegmentWithoutTimingsGivesNothing",
     {"a b", {segment({{"a", 0.1, 0.2}}), segment({{"b", 0.2, 0.3}}, false)}}, 0.0, 0.0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Results, TextDroppingOverlapTest, testing::ValuesIn(kOverlapCases),
                         [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

struct TailCase {
  std::string name;
  RecognizedAudio audio;
  double audioSeconds;
  double expected;
};

void PrintTo(const TailCase& row, std::ostream* out) { *out << row.name; }

class UnheardTailTest : public testing::TestWithParam<TailCase> {};

TEST_P(UnheardTailTest, MeasuresAfterTheLatestWordEnd) {
  const TailCase& row = GetParam();
  EXPECT_DOUBLE_EQ(row.audio.unheardTailSeconds(row.audioSeconds), row.expected);
}

const TailCase kTailCases[] = {
    {"NoWordsGiveTheWholeAudio", {"", {}}, 2.5, 2.5},
    {"NegativeAudioGivesZero", {"", {}}, -1.0, 0.0},
    {"GreatestEndCountsNotTheLast",
     {"a b c", {segment({{"a", 0, 1.0}, {"b", 1.0, 3.0}}), segment({{"c", 1.5, 2.0}})}}, 4.0, 1.0},
    {"WordsPastTheAudioGiveZero", {"a", {segment({{"a", 0, 5.0}})}}, 4.0, 0.0},
    {"SegmentWithoutTimingsGivesZero", {"", {segment({}, false)}}, 4.0, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Results, UnheardTailTest, testing::ValuesIn(kTailCases),
                         [](const testing::TestParamInfo<TailCase>& info) { return info.param.name; });

TEST(RecognizedAudioTest, RebuiltBoundsKeepTheirSourceSegmentsTimesAndWords) {
  RecognizedAudio audio{"hello wrld again", {}};
  audio.segments.push_back({"hello wrld", 0, 10, 0.0, 1.0, 0.9f, {{"hello", 0, 0.5}, {"wrld", 0.5, 1.0}}, true});
  audio.segments.push_back({"again", 11, 5, 1.0, 0.5, 0.7f, {{"again", 1.0, 1.5}}, false});

  const RecognizedAudio rebuilt = audio.withRebuiltBounds(
      {"hello world again", {{1, "again", 12, 5}, {5, "lost", 0, 4}, {-1, "lost", 0, 4}, {0, "hello world", 0, 11}}});

  ASSERT_EQ(rebuilt.segments.size(), 2u);
  EXPECT_EQ(rebuilt.text, "hello world again");
  RecognizedSegment expectedFirst = audio.segments[1];
  expectedFirst.textStart = 12;
  EXPECT_EQ(rebuilt.segments[0], expectedFirst);
  RecognizedSegment expectedSecond = audio.segments[0];
  expectedSecond.text = "hello world";
  expectedSecond.textLength = 11;
  EXPECT_EQ(rebuilt.segments[1], expectedSecond);
}

TEST(RecognizedAudioTest, DictionaryMovesBoundsCountedInCharacters) {
  // The emoji and the accented letter are one character each, two UTF-16
  // units each; the core's offsets must come back as characters.
  RecognizedAudio audio{"\U0001F600 e\u0301 teh end", {}};
  audio.segments.push_back({"\U0001F600 e\u0301", 0, 3, 0.0, 1.0, 1.0f, {}, true});
  audio.segments.push_back({"teh end", 4, 7, 1.0, 1.0, 1.0f, {}, true});

  const RecognizedAudio corrected = audio.applyingDictionary(ReplacementDictionary({ReplacementEntry{"teh", "the"}}));

  EXPECT_EQ(corrected.text, "\U0001F600 e\u0301 the end");
  ASSERT_EQ(corrected.segments.size(), 2u);
  EXPECT_EQ(corrected.segments[0].textStart, 0);
  EXPECT_EQ(corrected.segments[0].textLength, 3);
  EXPECT_EQ(corrected.segments[1].text, "the end");
  EXPECT_EQ(corrected.segments[1].textStart, 4);
  EXPECT_EQ(corrected.segments[1].textLength, 7);
}

}  // namespace
}  // namespace zandurex::test
