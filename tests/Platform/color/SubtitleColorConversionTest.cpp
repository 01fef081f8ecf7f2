#include <gtest/gtest.h>

#include "color/SubtitleColorConversion.h"

namespace zandurex {
namespace {

struct ColorRow {
  std::string name;
  QColor color;
  SubtitleColor expected;
};

class Conversion : public testing::TestWithParam<ColorRow> {};

TEST_P(Conversion, GivesSrgbComponents) {
  const auto color = subtitleColor(GetParam().color);
  EXPECT_NEAR(color.red, GetParam().expected.red, 1e-3);
  EXPECT_NEAR(color.green, GetParam().expected.green, 1e-3);
  EXPECT_NEAR(color.blue, GetParam().expected.blue, 1e-3);
  EXPECT_NEAR(color.alpha, GetParam().expected.alpha, 1e-3);
}

const ColorRow kColorRows[] = {
    {"Rgb", QColor::fromRgbF(1, 0.85f, 0.4f, 1), {1, 0.85, 0.4, 1}},
    {"TranslucentRgb", QColor(0, 0, 255, 51), {0, 0, 1, 0.2}},
    {"Hsv", QColor::fromHsvF(0, 1, 1, 0.5f), {1, 0, 0, 0.5}},
    {"Cmyk", QColor::fromCmykF(0, 1, 1, 0), {1, 0, 0, 1}},
    {"InvalidIsOpaqueWhite", QColor(), {1, 1, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(SubtitleColor, Conversion, testing::ValuesIn(kColorRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
