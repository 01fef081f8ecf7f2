#include <gtest/gtest.h>

#include <cmath>

#include "hud/HUDRadarColor.h"
#include "hud/MarqueeRule.h"

namespace zandurex {
namespace {

using MarqueeRule::Layout;

struct MarqueeRow {
  std::string name;
  double textWidth;
  double slot;
  bool reducesMotion;
  Layout layout;
  double shownSeconds;  // for a message of base 3 s
};

const MarqueeRow kMarqueeRows[] = {
    {"FitsWithinHalfAPointStands", 100.4, 100, false, Layout::stand, 3},
    {"JustTooWideRuns", 100.6, 100, false, Layout::run, (100.6 + 32) / 45 + 1.8},
    {"JustTooWideWrapsWithoutMotion", 100.6, 100, true, Layout::wrap, 3},
    {"RunningMessageStaysForAFullPass", 100, 60, false, Layout::run, 132.0 / 45 + 1.8},
    {"LongTextStaysLonger", 450, 100, false, Layout::run, (450.0 + 32) / 45 + 1.8},
    {"WrappedMessageKeepsItsBaseTime", 450, 100, true, Layout::wrap, 3},
    {"EmptyTextStands", 0, 0, false, Layout::stand, 3},
};

class Marquee : public testing::TestWithParam<MarqueeRow> {};

TEST_P(Marquee, DecidesLayoutAndDuration) {
  const MarqueeRow& row = GetParam();
  EXPECT_EQ(MarqueeRule::layout(row.textWidth, row.slot, row.reducesMotion), row.layout);
  EXPECT_NEAR(MarqueeRule::displaySeconds(3, row.textWidth, row.slot, row.reducesMotion), row.shownSeconds, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(MarqueeRule, Marquee, testing::ValuesIn(kMarqueeRows),
                         [](const auto& info) { return info.param.name; });

TEST(MarqueeRule, RunningTextIsOneLine) {
  EXPECT_EQ(MarqueeRule::singleLine("one\n\ntwo\nthree\n"), "one two three");
  EXPECT_EQ(MarqueeRule::singleLine("\n\n"), "");
}

struct ColourRow {
  std::string name;
  std::string text;
  HUDRGB colour;
  std::string written;
};

const HUDRGB kOrange{1, 128 / 255.0, 0};

const ColourRow kColourRows[] = {
    {"UpperCase", "#FF8000", kOrange, "#FF8000"},       {"LowerCaseReadsTheSame", "#ff8000", kOrange, "#FF8000"},
    {"NoNumberSignIsWhite", "FF80001", {}, "#FFFFFF"},  {"FiveDigitsIsWhite", "#FF800", {}, "#FFFFFF"},
    {"SevenDigitsIsWhite", "#FF80000", {}, "#FFFFFF"},  {"LetterBeyondFIsWhite", "#GG8000", {}, "#FFFFFF"},
    {"LeadingSpaceIsWhite", " #FF8000", {}, "#FFFFFF"}, {"Black", "#000000", {0, 0, 0}, "#000000"},
};

class RadarColour : public testing::TestWithParam<ColourRow> {};

TEST_P(RadarColour, ReadsAndWritesHexTexts) {
  const ColourRow& row = GetParam();
  const HUDRGB read = HUDRadarColor::colour(row.text);
  EXPECT_NEAR(read.red, row.colour.red, 1e-9);
  EXPECT_NEAR(read.green, row.colour.green, 1e-9);
  EXPECT_NEAR(read.blue, row.colour.blue, 1e-9);
  EXPECT_EQ(HUDRadarColor::hex(read), row.written);
}

INSTANTIATE_TEST_SUITE_P(HUDRadarColor, RadarColour, testing::ValuesIn(kColourRows),
                         [](const auto& info) { return info.param.name; });

struct WriteRow {
  std::string name;
  HUDRGB colour;
  std::string written;
};

const WriteRow kWriteRows[] = {
    {"ExtendedRangeIsClamped", {1.02, -0.1, 0.5}, "#FF0080"},
    {"NonFiniteIsWhite", {std::nan(""), 0, 0}, "#FFFFFF"},
};

class RadarColourWriting : public testing::TestWithParam<WriteRow> {};

TEST_P(RadarColourWriting, NeverFails) { EXPECT_EQ(HUDRadarColor::hex(GetParam().colour), GetParam().written); }

INSTANTIATE_TEST_SUITE_P(HUDRadarColor, RadarColourWriting, testing::ValuesIn(kWriteRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
