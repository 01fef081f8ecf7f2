#include "text/UnicodeText.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolvi::text {
namespace {

struct ClusterRow {
  std::string name;
  std::string text;
  std::vector<std::string> clusters;
  std::size_t utf16Units;
};

void PrintTo(const ClusterRow& row, std::ostream* os) { *os << row.name; }

class Clusters : public testing::TestWithParam<ClusterRow> {};

TEST_P(Clusters, SplitsAndCounts) {
  const auto& row = GetParam();
  const auto split = graphemes(row.text);
  EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), row.clusters);
  EXPECT_EQ(utf16_length(row.text), row.utf16Units);
  EXPECT_EQ(first_grapheme(row.text), row.clusters.empty() ? "" : row.clusters.front());
  EXPECT_EQ(last_grapheme(row.text), row.clusters.empty() ? "" : row.clusters.back());
}

const ClusterRow kClusterRows[] = {
    {"Empty", "", {}, 0},
    {"Ascii", "ab", {"a", "b"}, 2},
    {"CombiningMark", "e\xCC\x81x", {"e\xCC\x81", "x"}, 3},
    {"CarriageReturnLineFeed", "a\r\nb", {"a", "\r\n", "b"}, 4},
    {"FlagPair", "\xF0\x9F\x87\xBA\xF0\x9F\x87\xA6!", {"\xF0\x9F\x87\xBA\xF0\x9F\x87\xA6", "!"}, 5},
    {"ZeroWidthJoinerSequence", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"}, 5},
    {"HangulJamo", "\xE1\x84\x80\xE1\x85\xA1", {"\xE1\x84\x80\xE1\x85\xA1"}, 2},
};

INSTANTIATE_TEST_SUITE_P(Text, Clusters, testing::ValuesIn(kClusterRows),
                         [](const auto& info) { return info.param.name; });

TEST(UnicodeText, TrimsWhiteSpacePropertyOnly) {
  EXPECT_EQ(trim("\xC2\xA0\xE3\x80\x80 a b\t\n\xE2\x80\xA8"), "a b");
  EXPECT_EQ(trim("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a");  // zero-width space is no white space
  EXPECT_EQ(trim(" \t "), "");
}

TEST(UnicodeText, FullCaseMappings) {
  EXPECT_EQ(lowercase("\xC4\xB0I\xD0\x81"), "i\xCC\x87i\xD1\x91");
  EXPECT_EQ(uppercase("\xC3\x9F\xEF\xAC\x81"), "SSFI");
}

TEST(UnicodeText, BoundariesOfEachKind) {
  const std::string text = "Hi there. Ok";
  EXPECT_EQ(boundaries(text, Segment::Word), (std::vector<std::size_t>{0, 2, 3, 8, 9, 10, 12}));
  EXPECT_EQ(boundaries(text, Segment::Sentence), (std::vector<std::size_t>{0, 10, 12}));
  EXPECT_EQ(boundaries("", Segment::Grapheme), (std::vector<std::size_t>{0}));
}

TEST(UnicodeText, StrayBytesDecodeAsReplacement) {
  const std::string text = "a\x80";
  std::size_t end = text.size();
  EXPECT_EQ(previous_code_point(text, end), 0xFFFDu);
  EXPECT_EQ(end, 1u);
  std::size_t start = 1;
  EXPECT_EQ(next_code_point(text, start), 0xFFFDu);
  EXPECT_EQ(start, 2u);
}

}  // namespace
}  // namespace kolvi::text
