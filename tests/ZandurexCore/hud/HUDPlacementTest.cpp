#include <gtest/gtest.h>

#include <limits>

#include "hud/HUDPlacement.h"

namespace zandurex {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two screens side by side, bottom-left coordinates; the right one is
// 1080 high and stands 120 higher than the primary's bottom.
const HUDScreen kLeft{{0, 0, 1440, 900}, {0, 0, 1440, 875}};
const HUDScreen kRight{{1440, 120, 1920, 1080}, {1440, 120, 1920, 1050}};

struct ScreenRow {
  std::string name;
  std::optional<HUDRect> focusedWindow;
  HUDPoint pointer;
  std::vector<HUDScreen> screens;
  std::optional<std::size_t> mainIndex;
  std::optional<std::size_t> expected;
};

const ScreenRow kScreenRows[] = {
    {"FocusedWindowCentreDecides", HUDRect{1500, 300, 400, 300}, {10, 10}, {kLeft, kRight}, 0, 1},
    {"ZeroWidthWindowLeavesItToThePointer", HUDRect{1500, 300, 0, 300}, {10, 10}, {kLeft, kRight}, 1, 0},
    {"PointOnTheRightEdgeBelongsToTheNextScreen", std::nullopt, {1440, 500}, {kLeft, kRight}, 0, 1},
    {"PointOutsideEveryScreenUsesTheMainScreen", std::nullopt, {-500, -500}, {kLeft, kRight}, 1, 1},
    {"NoMainScreenUsesTheFirst", std::nullopt, {-500, -500}, {kLeft, kRight}, std::nullopt, 0},
    {"UnlistedMainScreenUsesTheFirst", std::nullopt, {-500, -500}, {kLeft, kRight}, 7, 0},
    {"NoScreenAtAll", std::nullopt, {0, 0}, {}, std::nullopt, std::nullopt},
    {"RefusedRequestUsesTheMainScreen", std::nullopt, {kNaN, 10}, {kLeft, kRight}, 1, 1},
};

class ScreenChoice : public testing::TestWithParam<ScreenRow> {};

TEST_P(ScreenChoice, PicksTheScreen) {
  const ScreenRow& row = GetParam();
  const HUDPoint point = HUDPlacement::decidingPoint(row.focusedWindow, row.pointer);
  EXPECT_EQ(HUDPlacement::screenIndex(point, row.screens, row.mainIndex), row.expected);
}

INSTANTIATE_TEST_SUITE_P(HUDPlacement, ScreenChoice, testing::ValuesIn(kScreenRows),
                         [](const auto& info) { return info.param.name; });

struct OriginRow {
  std::string name;
  std::optional<HUDRect> saved;
  HUDRect visible;
  double width;
  double height;
  HUDPoint expected;
};

const OriginRow kOriginRows[] = {
    {"NoSavedFrameCentresAboveTheBottom", std::nullopt, {0, 0, 1440, 875}, 240, 36, {600, 24}},
    {"SavedFrameOnTheScreenKeepsItsOrigin", HUDRect{100, 500, 0, 36}, {0, 0, 1440, 875}, 240, 36, {100, 500}},
    {"SavedFrameOnADetachedScreenIsIgnored", HUDRect{-3000, 400, 0, 36}, {0, 0, 1440, 875}, 240, 36, {600, 24}},
    {"SavedFrameHalfOffIsPulledInside", HUDRect{1300, 860, 300, 36}, {0, 0, 1440, 875}, 240, 36, {1200, 839}},
    {"PanelWiderThanTheScreenStartsAtItsLeftEdge", std::nullopt, {1440, 120, 1920, 1050}, 2000, 36, {1440, 144}},
    {"RefusedRequestUsesTheDefaultOrigin", HUDRect{kNaN, 500, 0, 36}, {0, 0, 1440, 875}, 240, 36, {600, 24}},
    {"SecondScreenCentre", std::nullopt, {1440, 120, 1920, 1050}, 400, 40, {2200, 144}},
};

class Origin : public testing::TestWithParam<OriginRow> {};

TEST_P(Origin, PlacesThePanel) {
  const OriginRow& row = GetParam();
  EXPECT_EQ(HUDPlacement::origin(row.saved, row.visible, row.width, row.height), row.expected);
}

INSTANTIATE_TEST_SUITE_P(HUDPlacement, Origin, testing::ValuesIn(kOriginRows),
                         [](const auto& info) { return info.param.name; });

struct FlipRow {
  std::string name;
  HUDRect topLeft;
  double primaryHeight;
  HUDRect bottomLeft;
};

const FlipRow kFlipRows[] = {
    {"PanelAtTheTopOfThePrimary", {100, 0, 240, 36}, 900, {100, 864, 240, 36}},
    {"PanelAtTheBottomOfThePrimary", {100, 864, 240, 36}, 900, {100, 0, 240, 36}},
    {"ScreenBelowThePrimaryGoesNegative", {0, 900, 1280, 1024}, 900, {0, -1024, 1280, 1024}},
};

class CoordinateFlip : public testing::TestWithParam<FlipRow> {};

TEST_P(CoordinateFlip, ConvertsBothWays) {
  const FlipRow& row = GetParam();
  EXPECT_EQ(row.topLeft.flipped(row.primaryHeight), row.bottomLeft);
  EXPECT_EQ(row.bottomLeft.flipped(row.primaryHeight), row.topLeft);
}

INSTANTIATE_TEST_SUITE_P(HUDPlacement, CoordinateFlip, testing::ValuesIn(kFlipRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
