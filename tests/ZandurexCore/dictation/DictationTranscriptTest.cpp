#include <gtest/gtest.h>

#include "dictation/DictationTranscript.h"

namespace zandurex {
namespace {

const std::string kInvalidUtf8 = "\xff\xfe";

struct SeamRow {
  std::string name;
  std::optional<std::string> previous;
  std::string piece;
  std::optional<DictationSeam> expected;
};

void PrintTo(const SeamRow& row, std::ostream* out) { *out << row.name; }

const SeamRow kSeamRows[] = {
    {"FirstPieceIsTrimmed", std::nullopt, "  hello  ", DictationSeam{"hello", "o", 0}},
    {"QuestionCapitalises", "?", "yes", DictationSeam{" Yes", "s", 0}},
    {"CommaLowersTheFirstLetter", ",", "Hello there", DictationSeam{" hello there", "e", 0}},
    {"EllipsisKeepsTheText", "…", "so", DictationSeam{" so", "o", 0}},
    {"PeriodBeforeLowerCaseIsMarkedForRemoval", ".", "and then", DictationSeam{" and then", "n", 1}},
    {"AfterASpaceLeadingPunctuationGoes", " ", ". next", DictationSeam{"next", "t", 0}},
    {"BlankPieceAddsNothing", std::nullopt, "   ", std::nullopt},
    {"OnlyPunctuationAddsNothing", "a", "?!", std::nullopt},
    {"RefusedRequestAddsNothing", std::nullopt, kInvalidUtf8, std::nullopt},
};

class TranscriptSeam : public testing::TestWithParam<SeamRow> {};

TEST_P(TranscriptSeam, AnswersTheCoresSeam) {
  const SeamRow& row = GetParam();
  EXPECT_EQ(DictationTranscript::seam(row.previous, row.piece), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationTranscript, TranscriptSeam, testing::ValuesIn(kSeamRows),
                         [](const auto& info) { return info.param.name; });

// Applying seams one by one must give what the core's join gives, which only
// holds when the period the core takes back is really taken off.
TEST(DictationTranscript, AppliedSeamsMatchTheJoin) {
  const std::vector<std::string> pieces = {"Привет мир.", "and more", "Next?", "yes"};
  std::string text;
  std::optional<std::string> last;
  for (const auto& piece : pieces) {
    const auto seam = DictationTranscript::seam(last, piece);
    ASSERT_TRUE(seam.has_value()) << piece;
    text = DictationTranscript::applied(text, *seam);
    last = seam->lastCharacter;
  }
  EXPECT_EQ(text, "Привет мир and more next? Yes");
  EXPECT_EQ(DictationTranscript::join(pieces), text);
}

TEST(DictationTranscript, AppliedSeamRemovesWholeCodePoints) {
  EXPECT_EQ(DictationTranscript::applied("мир…", DictationSeam{" да", "а", 1}), "мир да");
  EXPECT_EQ(DictationTranscript::applied("", DictationSeam{"x", "x", 1}), "x");
}

struct JoinRow {
  std::string name;
  std::vector<std::string> pieces;
  std::optional<std::string> expected;
};

void PrintTo(const JoinRow& row, std::ostream* out) { *out << row.name; }

const JoinRow kJoinRows[] = {
    {"PeriodBeforeLowerCaseIsDropped", {"Hello world.", "and more"}, "Hello world and more"},
    {"SecondPieceIsLowered", {"first", "Second"}, "first second"},
    {"NoPiecesGiveTheEmptyText", {}, ""},
    {"RefusalGivesNothing", {kInvalidUtf8}, std::nullopt},
};

class TranscriptJoin : public testing::TestWithParam<JoinRow> {};

TEST_P(TranscriptJoin, JoinsThePieces) {
  EXPECT_EQ(DictationTranscript::join(GetParam().pieces), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DictationTranscript, TranscriptJoin, testing::ValuesIn(kJoinRows),
                         [](const auto& info) { return info.param.name; });

struct OverlapRow {
  std::string name;
  std::string previous;
  std::string fresh;
  std::string expected;
};

void PrintTo(const OverlapRow& row, std::ostream* out) { *out << row.name; }

const OverlapRow kOverlapRows[] = {
    {"RepeatedWordsGo", "we will go to the", "to the store now", "store now"},
    {"PunctuationAndCaseAreIgnored", "Go home.", "home, then", "then"},
    {"SpacesAreNormalised", "a b", "c   d", "c d"},
    {"FullRepeatGivesNothing", "one two three", "two three", ""},
    {"RefusalKeepsTheNewPiece", kInvalidUtf8, "to the store", "to the store"},
};

class TranscriptOverlap : public testing::TestWithParam<OverlapRow> {};

TEST_P(TranscriptOverlap, RemovesTheOverlap) {
  const OverlapRow& row = GetParam();
  EXPECT_EQ(DictationTranscript::dedupeOverlap(row.previous, row.fresh), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationTranscript, TranscriptOverlap, testing::ValuesIn(kOverlapRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
