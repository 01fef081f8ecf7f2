#include "onnx/OfflineDecodeOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

using Texts = std::vector<std::optional<std::string>>;

OfflineDecodeOutput tokens(Texts texts, std::optional<std::vector<float>> starts = std::nullopt,
                           std::optional<std::vector<float>> durations = std::nullopt) {
  OfflineDecodeOutput output;
  output.count = static_cast<int>(texts.size());
  output.tokens = std::move(texts);
  output.timestamps = std::move(starts);
  output.durations = std::move(durations);
  return output;
}

struct WordsCase {
  std::string name;
  OfflineDecodeOutput output;
  double audioSeconds;
  std::vector<RecognizedWord> expected;
};

void PrintTo(const WordsCase& row, std::ostream* out) { *out << row.name; }

class ReadWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(ReadWordsTest, BuildsWordsFromWordStartTokens) {
  const WordsCase& row = GetParam();
  const std::vector<RecognizedWord> words = readWords(row.output, row.audioSeconds);
  ASSERT_EQ(words.size(), row.expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(words[i].word, row.expected[i].word);
    EXPECT_NEAR(words[i].start, row.expected[i].start, 1e-6);
    EXPECT_NEAR(words[i].end, row.expected[i].end, 1e-6);
  }
}

const WordsCase kWordsCases[] = {
    {"DurationsEndEachToken",
     tokens({"\u2581he", "llo", "\u2581wor", "ld"}, std::vector<float>{0.0f, 0.2f, 0.5f, 0.7f},
            std::vector<float>{0.2f, 0.3f, 0.2f, 0.3f}),
     1.2,
     {{"hello", 0.0, 0.5}, {"world", 0.5, 1.0}}},
    {"WithoutDurationsAWordEndsWhereItsLastTokenStarts",
     tokens({"\u2581he", "llo", "\u2581wor", "ld"}, std::vector<float>{0.0f, 0.2f, 0.5f, 0.7f}),
     1.2,
     {{"hello", 0.0, 0.2}, {"world", 0.5, 0.7}}},
    {"LastSingleTokenWordEndsWithTheAudio",
     tokens({"\u2581he", "llo", "\u2581ok"}, std::vector<float>{0.0f, 0.2f, 0.9f}),
     1.2,
     {{"hello", 0.0, 0.2}, {"ok", 0.9, 1.2}}},
    {"LoneMarkerLetsTheNextTokenStartTheWord",
     tokens({"\u2581", "a"}, std::vector<float>{0.3f, 0.4f}, std::vector<float>{0.1f, 0.1f}),
     1.0,
     {{"a", 0.4, 0.5}}},
    {"LeadingSpaceFromTheLibraryAlsoStartsAWord",
     tokens({" he", "llo", " wor", "ld"}, std::vector<float>{0.0f, 0.2f, 0.5f, 0.7f},
            std::vector<float>{0.2f, 0.3f, 0.2f, 0.3f}),
     1.2,
     {{"hello", 0.0, 0.5}, {"world", 0.5, 1.0}}},
    {"TokensWithoutMarkMakeOneWord", tokens({"Hel", "lo", "!"}), 3.0, {{"Hello!", 0.0, 3.0}}},
    {"MissingTokenTextIsSkipped",
     tokens({"\u2581a", std::nullopt, "b"}, std::vector<float>{0.1f, 0.2f, 0.3f}, std::vector<float>{0.1f, 0.1f, 0.1f}),
     1.0,
     {{"ab", 0.1, 0.4}}},
    {"NoTokenListGivesNoWords", [] {
       OfflineDecodeOutput output;
       output.text = "text";
       output.count = 2;
       return output;
     }(), 1.0, {}},
};

INSTANTIATE_TEST_SUITE_P(Results, ReadWordsTest, testing::ValuesIn(kWordsCases),
                         [](const testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

TEST(ReadSegmentsTest, ConfidenceIsTheGeometricMeanOfTokenProbabilities) {
  OfflineDecodeOutput output = tokens({"\u2581a", "\u2581b"}, std::vector<float>{0.0f, 0.5f});
  output.logProbabilities = std::vector<float>{-0.1f, -0.3f};
  const auto segments = readSegments(output, "a b", readWords(output, 1.0), 1.0);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].confidence, std::exp(-0.2f), 1e-6);

  output.logProbabilities.reset();
  EXPECT_EQ(readSegments(output, "a b", {}, 1.0)[0].confidence, 1.0f);
}

TEST(ReadSegmentsTest, TextWithoutTokensIsOneSegmentOverTheAudio) {
  OfflineDecodeOutput output;
  output.text = "hello";
  const auto segments = readSegments(output, "hello", {}, 2.0);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0], (RecognizedSegment{"hello", 0, 5, 0.0, 2.0, 1.0f, {}, false}));
  EXPECT_TRUE(readSegments(OfflineDecodeOutput{}, "", {}, 2.0).empty());
}

TEST(ReadSegmentsTest, LibrarySegmentsAreFoundInTurnInTheText) {
  OfflineDecodeOutput output;
  output.segmentCount = 4;
  output.segmentTexts = Texts{"a b", "", "a b", "x"};
  output.segmentStarts = std::vector<float>{0.0f, 0.5f, 1.0f, 2.0f};
  output.segmentDurations = std::vector<float>{1.0f, 0.0f, 1.0f, 0.5f};
  const std::vector<RecognizedWord> words{{"a", 0.1, 0.2}, {"b", 0.5, 0.6}, {"a", 1.1, 1.2}, {"b", 1.5, 1.6}};

  const auto segments = readSegments(output, "a b a b", words, 3.0);

  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].textStart, 0);
  EXPECT_EQ(segments[1].textStart, 4);
  EXPECT_EQ(segments[2].textStart, 7);  // not found: where the last match ended
  EXPECT_EQ(segments[0].words, (std::vector<RecognizedWord>{words[0], words[1]}));
  EXPECT_EQ(segments[1].words, (std::vector<RecognizedWord>{words[2], words[3]}));
  EXPECT_EQ(segments[2].words, words);  // no word starts inside: all of them
  EXPECT_TRUE(segments[0].hasTimings);
  EXPECT_EQ(segments[2].textLength, 1);
}

TEST(ReadSegmentsTest, ZeroDurationSegmentCarriesEveryWord) {
  OfflineDecodeOutput output;
  output.segmentCount = 1;
  output.segmentTexts = Texts{"a b"};
  const std::vector<RecognizedWord> words{{"a", 0.1, 0.2}, {"b", 0.5, 0.6}};
  const auto segments = readSegments(output, "a b", words, 1.0);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].words, words);
  EXPECT_FALSE(segments[0].hasTimings);
}

TEST(OfflineDecodeOutputTest, UnknownTokenMarksLeaveTextAndWords) {
  OfflineDecodeOutput output =
      tokens({"\u2581hi", "\u2581<unk>", "\u2581there"}, std::vector<float>{0.0f, 0.3f, 0.6f},
             std::vector<float>{0.2f, 0.2f, 0.2f});
  output.text = "hi <unk> there";

  const RecognizedAudio audio = recognizedAudio(output, 1.0);

  EXPECT_EQ(audio.text, "hi there");
  ASSERT_EQ(audio.segments.size(), 1u);
  EXPECT_EQ(audio.segments[0].text, "hi there");
  ASSERT_EQ(audio.segments[0].words.size(), 2u);
  EXPECT_EQ(audio.segments[0].words[0].word, "hi");
  EXPECT_EQ(audio.segments[0].words[1].word, "there");
}

TEST(OfflineDecodeOutputTest, EmptyResultHasNoSegments) {
  EXPECT_EQ(recognizedAudio(OfflineDecodeOutput{}, 1.0), RecognizedAudio{});
}

}  // namespace
}  // namespace zandurex::test
