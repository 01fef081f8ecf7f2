#include "sliding_window/Words.h"

#include <gtest/gtest.h>

namespace kolvi::sliding_window {
namespace {

struct KeyRow {
  std::string name;
  std::string word;
  std::string key;
};

class SlidingWindowCompared : public testing::TestWithParam<KeyRow> {};

TEST_P(SlidingWindowCompared, TrimsEdgesAndLowers) { EXPECT_EQ(compared(GetParam().word), GetParam().key); }

const KeyRow kKeyRows[] = {
    {"ApostropheInsideKept", "«Don't,»", "don't"},
    {"HyphenInsideKept", "e-mail", "e-mail"},
    {"PunctuationOnlyIsEmpty", "...", ""},
    {"CyrillicLowered", "ПРИВЕТ!", "привет"},
    {"FullLowercaseMapping", "İ", "i\u0307"},
    {"SuperscriptDigitIsAlphanumeric", "x²", "x²"},
};

INSTANTIATE_TEST_SUITE_P(Core, SlidingWindowCompared, testing::ValuesIn(kKeyRows),
                         [](const auto& info) { return info.param.name; });

TEST(SlidingWindowWords, SplitsAtSpacesOnly) {
  const std::vector<std::string_view> expected = {"a\tb", "c", "d"};
  EXPECT_EQ(words("  a\tb   c d "), expected);
  EXPECT_TRUE(words("   ").empty());
}

}  // namespace
}  // namespace kolvi::sliding_window
