#include "AutoKeyboard/BackspacePresses.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

struct PressRow {
  const char* name;
  std::u16string before;
  std::int64_t units;
  DeletionUnit unit;
  std::optional<std::int64_t> presses;
};

void PrintTo(const PressRow& row, std::ostream* out) { *out << row.name; }

const PressRow kRows[] = {
    {"PlainWord", u"ab word", 4, DeletionUnit::graphemeCluster, 4},
    {"EmojiIsOnePress", u"a\U0001F600b", 3, DeletionUnit::graphemeCluster, 2},
    {"SkinToneEmojiIsOnePress", u"\U0001F44D\U0001F3FDab", 6, DeletionUnit::graphemeCluster, 3},
    {"DecomposedAccentIsOnePress", u"cafe\u0301", 5, DeletionUnit::graphemeCluster, 4},
    {"CutIntoAccentIsRefused", u"cafe\u0301", 1, DeletionUnit::graphemeCluster, std::nullopt},
    {"CutIntoEmojiIsRefused", u"a\U0001F600", 1, DeletionUnit::graphemeCluster, std::nullopt},
    {"MoreThanTheTextIsRefused", u"ab", 3, DeletionUnit::graphemeCluster, std::nullopt},
    {"NothingToDelete", u"ab", 0, DeletionUnit::graphemeCluster, 0},
    {"CodePointsCountTheAccentApart", u"cafe\u0301", 5, DeletionUnit::codePoint, 5},
    {"CodePointsTakeASurrogatePairAtOnce", u"a\U0001F600b", 3, DeletionUnit::codePoint, 2},
    {"CodePointsNeverSplitAPair", u"a\U0001F600", 1, DeletionUnit::codePoint, std::nullopt},
};

class Presses : public testing::TestWithParam<PressRow> {};

TEST_P(Presses, CountWhatEachPressRemoves) {
  EXPECT_EQ(backspacePresses(GetParam().before, GetParam().units, GetParam().unit), GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(BackspacePresses, Presses, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(BackspacePresses, QtDeletesCodePointsAndOthersWholeCharacters) {
  EXPECT_EQ(deletionUnitOfToolkit("Qt"), DeletionUnit::codePoint);
  EXPECT_EQ(deletionUnitOfToolkit("GTK"), DeletionUnit::graphemeCluster);
  EXPECT_EQ(deletionUnitOfToolkit(""), DeletionUnit::graphemeCluster);
}

}  // namespace
}  // namespace zandurex
