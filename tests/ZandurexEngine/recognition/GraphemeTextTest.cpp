#include "recognition/GraphemeText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

struct CountCase {
  std::string name;
  std::string text;
  std::size_t characters;
  std::size_t utf16;
};

void PrintTo(const CountCase& row, std::ostream* out) { *out << row.name; }

class GraphemeCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(GraphemeCountTest, CountsCharactersAndUtf16Units) {
  const GraphemeText text(GetParam().text);
  EXPECT_EQ(text.characterCount(), GetParam().characters);
  EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
  EXPECT_EQ(text.utf16Offset(text.characterCount()), GetParam().utf16);
}

const CountCase kCountCases[] = {
    {"Empty", "", 0, 0},
    {"Ascii", "hello", 5, 5},
    {"Cyrillic", "привет", 6, 6},
    {"EmojiOutsideTheBasicPlane", "a\U0001F600b", 3, 4},
    {"CombiningAccent", "e\u0301t\u00e9", 3, 4},
    {"FamilyJoinedByZeroWidthJoiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, 8},
    {"FlagOfTwoRegionalIndicators", "\U0001F1E9\U0001F1EA!", 2, 5},
};

INSTANTIATE_TEST_SUITE_P(Texts, GraphemeCountTest, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(GraphemeTextTest, MapsUtf16OffsetsBackToCharacters) {
  const GraphemeText text("a\U0001F600e\u0301b");
  EXPECT_EQ(text.utf16Offset(2), 3u);
  EXPECT_EQ(text.characterAtUtf16(3), 2u);
  // An offset inside a character belongs to that character.
  EXPECT_EQ(text.characterAtUtf16(2), 1u);
  EXPECT_EQ(text.characterAtUtf16(99), 4u);
}

TEST(GraphemeTextTest, FindsOnlyWholeCharacters) {
  // "e" inside "e + combining accent" is no match; the plain "e" later is.
  const GraphemeText text("e\u0301 e");
  const auto match = text.find("e", 0);
  ASSERT_TRUE(match.has_value());
  EXPECT_EQ(match->first, 2u);
  EXPECT_EQ(match->second, 3u);
  EXPECT_FALSE(text.find("e", 3).has_value());
  EXPECT_FALSE(text.find("E", 0).has_value());
}

TEST(GraphemeTextTest, SplitsAtEveryKindOfWhiteSpace) {
  const std::vector<std::string> expected{"one", "two", "three", "four"};
  EXPECT_EQ(whiteSpaceSeparatedPieces("  one\ntwo\u00a0\u2003three\r\n\tfour "), expected);
  EXPECT_TRUE(whiteSpaceSeparatedPieces(" \n ").empty());
}

TEST(GraphemeTextTest, TrimsHorizontalSpaceButNotLineBreaks) {
  EXPECT_EQ(trimmedOfHorizontalSpace("\t\u00a0 word \u2003"), "word");
  EXPECT_EQ(trimmedOfHorizontalSpace(" line\n"), "line\n");
  EXPECT_EQ(trimmedOfHorizontalSpace(" \t "), "");
}

}  // namespace
}  // namespace zandurex::test
