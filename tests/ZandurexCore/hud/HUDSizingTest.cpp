#include <gtest/gtest.h>

#include <ostream>

#include "hud/HUDSizing.h"

namespace zandurex {
namespace {

using G = HUDControlGroup;

struct WidthRow {
  std::string name;
  double natural;
  std::optional<double> preferred;
  std::optional<HUDRect> visible;
  double expected;
};

const HUDRect kWide{0, 0, 1440, 875};

const WidthRow kWidthRows[] = {
    {"NoPreferenceGivesTheNaturalWidth", 500, std::nullopt, kWide, 500},
    {"AutomaticWidthGivesTheNaturalWidth", 500, 0, kWide, 500},
    {"UserWidthIsKept", 500, 700, kWide, 700},
    {"UserWidthIsCappedByTheSettings", 500, 1000, kWide, 900},
    {"NeverBelowTheNaturalWidth", 500, 300, kWide, 500},
    {"SmallScreenCapsBelowTheNaturalWidth", 500, 700, HUDRect{0, 0, 400, 300}, 368},
    {"NoScreenCapsAtTheSettingsMaximum", 500, 1000, std::nullopt, 900},
    {"ScreenNarrowerThanTheInsetCapsAtZero", 500, 700, HUDRect{0, 0, 20, 300}, 0},
};

class EffectiveWidth : public testing::TestWithParam<WidthRow> {};

TEST_P(EffectiveWidth, StaysBetweenNaturalAndCap) {
  const WidthRow& row = GetParam();
  EXPECT_DOUBLE_EQ(HUDSizing::effectivePanelWidth(row.natural, row.preferred, row.visible), row.expected);
}

INSTANTIATE_TEST_SUITE_P(HUDSizing, EffectiveWidth, testing::ValuesIn(kWidthRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDSizing, AvailableWidthWithoutScreenIsUsedUnchanged) {
  EXPECT_DOUBLE_EQ(HUDSizing::availableWidth(std::nullopt), 1168);
  EXPECT_DOUBLE_EQ(HUDSizing::availableWidth(kWide), 1408);
}

struct DragRow {
  std::string name;
  HUDSizing::Edge edge;
  double dx;
  HUDSizing::EdgeDrag expected;
};

// A 300-wide panel at x 500 on a 1440-wide screen; natural width 250.
const HUDRect kPanel{500, 24, 300, 36};

const DragRow kDragRows[] = {
    {"RightEdgeWidens", HUDSizing::Edge::right, 100, {500, 400}},
    {"LeftEdgeWidensLeftwards", HUDSizing::Edge::left, -100, {400, 400}},
    {"NarrowerThanNaturalStopsThere", HUDSizing::Edge::right, -200, {500, 250}},
    {"LeftEdgeKeepsTheRightEdge", HUDSizing::Edge::left, 200, {550, 250}},
    {"CappedBySettings", HUDSizing::Edge::right, 800, {500, 900}},
    {"StopsAtTheScreenEdge", HUDSizing::Edge::left, -700, {0, 800}},
};

class EdgeDrag : public testing::TestWithParam<DragRow> {};

TEST_P(EdgeDrag, KeepsTheOtherEdgeAndTheLimits) {
  const DragRow& row = GetParam();
  const auto dragged = HUDSizing::draggedEdge(row.edge, kPanel, kWide, row.dx, 250);
  EXPECT_DOUBLE_EQ(dragged.x, row.expected.x);
  EXPECT_DOUBLE_EQ(dragged.width, row.expected.width);
}

INSTANTIATE_TEST_SUITE_P(HUDSizing, EdgeDrag, testing::ValuesIn(kDragRows),
                         [](const auto& info) { return info.param.name; });

struct ControlRow {
  std::string name;
  HUDSizing::Controls controls;
  bool includingLanguages;
  double expected;
};

HUDAppearance styled(HUDLevelStyle style, double scale) {
  HUDAppearance look;
  look.levelStyle = style;
  look.scale = scale;
  return look;
}

const ControlRow kControlRows[] = {
    // 6 × 2 + 20 + (20 + 44 + 20); symmetric: no close extra.
    {"SymmetricDotCountsTwenty", {{G::indicator, G::level, G::close}, styled(HUDLevelStyle::bar, 1)}, true, 116},
    // 6 × 2 + 30 + (10 + 108 + 20) + 10.
    {"DotsAtOneAndAHalf",
     {{G::indicator, G::status, G::level, G::close}, styled(HUDLevelStyle::dots, 1.5)},
     true,
     6 * 3 + 30 + 10 + 0 + 108 + 20 + 10},
    // Separator and two buttons plus the add button, spaced 4 instead of 6.
    {"LanguagesShrinkWithTheirSpacing",
     {{G::level, G::languages}, styled(HUDLevelStyle::bar, 1), 2, true, 24, 4},
     true,
     6 * 4 + 20 + 44 + 1 + 3 * 24 - 2 * 2},
    {"NoAddButtonOneSlotFewer",
     {{G::level, G::languages}, styled(HUDLevelStyle::bar, 1), 2, false, 24, 4},
     true,
     6 * 3 + 20 + 44 + 1 + 2 * 24 - 2 * 1},
    {"LanguagesLeftOut", {{G::level, G::languages}, styled(HUDLevelStyle::bar, 1), 2, true, 24, 4}, false, 20 + 44},
};

class ControlWidth : public testing::TestWithParam<ControlRow> {};

TEST_P(ControlWidth, SumsTheVisibleEntries) {
  const ControlRow& row = GetParam();
  EXPECT_DOUBLE_EQ(HUDSizing::measuredControlWidth(row.controls, row.includingLanguages), row.expected);
}

INSTANTIATE_TEST_SUITE_P(HUDSizing, ControlWidth, testing::ValuesIn(kControlRows),
                         [](const auto& info) { return info.param.name; });

struct LanguageRow {
  std::string name;
  double available;
  double baseWidth;
  int targets;
  double slotWidth;
  double spacing;
  // ctest lists the row by its name.
  friend void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.name; }
};

const LanguageRow kLanguageRows[] = {
    // (1408 - 413 - 48) / 5 > 24; five slots of 24 fit with room to spare.
    {"WideScreenGivesFullSlots", 1408, 400, 4, 24, 6},
    // Row 4 × 6 + 413 + 5 × 24 = 557, plus 120 spare, overflows 600 by 77.
    {"OverflowShrinksTheSpacingToZero", 600, 400, 4, 24, 0},
    // The same row plus 120 spare is 677, within 700.
    {"JustFittingKeepsTheSpacing", 700, 400, 4, 24, 6},
    {"NarrowScreenNeverBelowSixteen", 420, 400, 4, 16, 0},
};

class LanguageSlots : public testing::TestWithParam<LanguageRow> {};

TEST_P(LanguageSlots, ShareTheRoomTheRowLeaves) {
  const LanguageRow& row = GetParam();
  const double width = HUDSizing::languageControlWidth(row.available, row.baseWidth, row.targets);
  EXPECT_DOUBLE_EQ(width, row.slotWidth);
  EXPECT_DOUBLE_EQ(HUDSizing::languageSpacing(row.available, row.baseWidth, row.targets + 1, width), row.spacing);
}

INSTANTIATE_TEST_SUITE_P(HUDSizing, LanguageSlots, testing::ValuesIn(kLanguageRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDSizing, LanguageSpacingShrinksEvenlyByTheOverflow) {
  // 2 slots of 24: 6 + 413 + 48 = 467, plus 120 spare, is 5 over 582 for one gap.
  EXPECT_DOUBLE_EQ(HUDSizing::languageSpacing(582, 400, 2, 24), 1);
  // 3 slots: 12 + 413 + 72 = 497, plus 120, is 7 over 610 for two gaps.
  EXPECT_DOUBLE_EQ(HUDSizing::languageSpacing(610, 400, 3, 24), 2.5);
  EXPECT_DOUBLE_EQ(HUDSizing::languageSpacing(100, 400, 1, 24), 6) << "a single slot has no gap";
}

struct ReserveRow {
  std::string name;
  HUDAppearance appearance;
  HUDPanelMode mode;
  HUDSessionMode session;
  double reserve;
  // Natural width for 200 points of controls and a 30-point slot.
  double natural;
  // ctest lists the row by its name.
  friend void PrintTo(const ReserveRow& row, std::ostream* out) { *out << row.name; }
};

HUDAppearance withoutPause() {
  HUDAppearance look;
  look.showsSecretaryPauseControl = false;
  return look;
}

const ReserveRow kReserveRows[] = {
    {"DictationFactoryLook", {}, HUDPanelMode::dictation, HUDSessionMode::plain, 6, 236},
    {"DictationScaled", styled(HUDLevelStyle::bar, 1.25), HUDPanelMode::dictation, HUDSessionMode::plain, 0, 230},
    {"SecretaryWithPauseIsAtLeast240", {}, HUDPanelMode::secretary, HUDSessionMode::plain, -10, 240},
    {"SecretaryTranslated", {}, HUDPanelMode::secretary, HUDSessionMode::translated, 0, 240},
    {"SecretaryWithoutPause", withoutPause(), HUDPanelMode::secretary, HUDSessionMode::plain, 0, 230},
};

class StatusReserve : public testing::TestWithParam<ReserveRow> {};

TEST_P(StatusReserve, KeepsTheFactoryLooksRoom) {
  const ReserveRow& row = GetParam();
  EXPECT_DOUBLE_EQ(HUDSizing::originalStatusReserve(row.appearance, row.mode, row.session), row.reserve);
  EXPECT_DOUBLE_EQ(HUDSizing::naturalWidth(200, 30, row.appearance, row.mode, row.session), row.natural);
  EXPECT_DOUBLE_EQ(HUDSizing::naturalWidth(200, std::nullopt, row.appearance, row.mode, row.session), 200)
      << "without status text only the controls count";
}

INSTANTIATE_TEST_SUITE_P(HUDSizing, StatusReserve, testing::ValuesIn(kReserveRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDSizing, ReserveNeverMakesTheSlotNegative) {
  EXPECT_DOUBLE_EQ(HUDSizing::naturalWidth(100, 4, {}, HUDPanelMode::secretary, HUDSessionMode::plain), 240);
  EXPECT_DOUBLE_EQ(HUDSizing::naturalWidth(300, 4, {}, HUDPanelMode::secretary, HUDSessionMode::plain), 300);
}

}  // namespace
}  // namespace zandurex
