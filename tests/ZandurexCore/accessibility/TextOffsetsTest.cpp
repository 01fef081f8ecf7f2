#include <gtest/gtest.h>

#include "accessibility/TextOffsets.h"

namespace zandurex {
namespace {

struct OffsetRow {
  std::string name;
  std::string text;
  std::int64_t codePoints;  // an offset on the bus
  std::int64_t units;       // the same offset inside
};

void PrintTo(const OffsetRow& row, std::ostream* out) { *out << row.name; }

class TextOffsetsTable : public testing::TestWithParam<OffsetRow> {};

TEST_P(TextOffsetsTable, ConvertBothWays) {
  const OffsetRow& row = GetParam();
  EXPECT_EQ(utf16OffsetOfCodePoint(row.text, row.codePoints), row.units);
  EXPECT_EQ(codePointOffsetOfUtf16(row.text, row.units), row.codePoints);
}

const OffsetRow kOffsetRows[] = {
    {"EmptyText", "", 0, 0},
    {"LatinMiddle", "hello", 3, 3},
    {"CyrillicTakesOneUnitEach", "Привет", 4, 4},
    {"EmojiTakesTwoUnits", "a👍b", 2, 3},
    {"FlagIsTwoCodePointsOfTwoUnits", "🇷🇺!", 2, 4},
    {"NewLineCounts", "a\nб", 3, 3},
    {"BeyondTheEndClamps", "ab", 2, 2},
};

INSTANTIATE_TEST_SUITE_P(TextOffsets, TextOffsetsTable, testing::ValuesIn(kOffsetRows),
                         [](const auto& info) { return info.param.name; });

TEST(TextOffsets, TheCodePointAtAUnitIsNeverHalfAPair) {
  const std::string text = "a👍б";
  const std::vector<std::pair<std::int64_t, std::string_view>> expected = {
      {-1, ""}, {0, "a"}, {1, "👍"}, {2, "👍"}, {3, "б"}, {4, ""}};
  for (const auto& [unit, point] : expected) EXPECT_EQ(codePointAtUtf16(text, unit), point) << unit;
  EXPECT_EQ(codePointAtUtf16("\xF0\x9F", 0), "\xF0\x9F") << "a cut sequence stays inside the text";
}

TEST(TextOffsets, LengthCountsUtf16Units) {
  EXPECT_EQ(utf16Length("Привет, world 👋"), 16);
  EXPECT_EQ(utf16OffsetOfCodePoint("ab", 9), 2);
  // An offset inside a surrogate pair rounds to after the character.
  EXPECT_EQ(codePointOffsetOfUtf16("👍x", 1), 1);
}

}  // namespace
}  // namespace zandurex
