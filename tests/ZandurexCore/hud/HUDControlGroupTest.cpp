#include <gtest/gtest.h>

#include "hud/HUDControlGroup.h"

namespace zandurex {
namespace {

using G = HUDControlGroup;

HUDAppearance levelOnly(HUDLevelStyle style) {
  HUDAppearance look;
  look.showsModeButton = look.showsModeName = look.showsTermPreset = look.showsRecordingDot = look.showsCloseButton =
      false;
  look.levelStyle = style;
  return look;
}

HUDAppearance withoutModeName() {
  HUDAppearance look;
  look.showsModeName = false;
  return look;
}

struct GroupRow {
  std::string name;
  HUDRowState state;
  std::vector<G> expected;
  bool floats;
};

HUDRowState state(HUDPanelMode mode, HUDSessionMode session, HUDAppearance look) {
  HUDRowState row;
  row.mode = mode;
  row.sessionMode = session;
  row.appearance = std::move(look);
  return row;
}

HUDRowState with(HUDRowState row, auto change) {
  change(row);
  return row;
}

const HUDRowState kDictation = state(HUDPanelMode::dictation, HUDSessionMode::translated, {});
const HUDRowState kSecretary = with(state(HUDPanelMode::secretary, HUDSessionMode::plain, {}),
                                    [](HUDRowState& row) { row.pauseSliderExists = true; });

const GroupRow kGroupRows[] = {
    {"DictationPanelDefaults",
     kDictation,
     {G::indicator, G::mode, G::status, G::level, G::terms, G::languages, G::close},
     false},
    {"PlainSessionHasNoLanguages",
     with(kDictation, [](HUDRowState& row) { row.sessionMode = HUDSessionMode::plain; }),
     {G::indicator, G::mode, G::status, G::level, G::terms, G::close},
     false},
    {"SecretaryPanelShowsCountAndPause",
     kSecretary,
     {G::indicator, G::mode, G::status, G::level, G::count, G::terms, G::pause, G::close},
     false},
    {"SecretaryWithoutSliderHasNoPause",
     with(kSecretary, [](HUDRowState& row) { row.pauseSliderExists = false; }),
     {G::indicator, G::mode, G::status, G::level, G::count, G::terms, G::close},
     false},
    {"LevelWithAMessageShowsTheText",
     with(state(HUDPanelMode::dictation, HUDSessionMode::plain, levelOnly(HUDLevelStyle::wave)),
          [](HUDRowState& row) { row.hasMessage = true; }),
     {G::status, G::level},
     false},
    {"LevelAloneAsWaveFloats",
     state(HUDPanelMode::dictation, HUDSessionMode::plain, levelOnly(HUDLevelStyle::wave)),
     {G::level},
     true},
    {"LevelAloneAsBarKeepsTheBackdrop",
     state(HUDPanelMode::dictation, HUDSessionMode::plain, levelOnly(HUDLevelStyle::bar)),
     {G::level},
     false},
    {"SpinnerKeepsTheIndicatorWithoutTheDot",
     with(state(HUDPanelMode::dictation, HUDSessionMode::plain, levelOnly(HUDLevelStyle::bar)),
          [](HUDRowState& row) { row.spinnerVisible = true; }),
     {G::indicator, G::level},
     false},
    {"ListeningWithoutModeNameHidesTheStatus",
     state(HUDPanelMode::dictation, HUDSessionMode::plain, withoutModeName()),
     {G::indicator, G::mode, G::level, G::terms, G::close},
     false},
    {"MessageBringsTheStatusBack",
     with(state(HUDPanelMode::dictation, HUDSessionMode::plain, withoutModeName()),
          [](HUDRowState& row) { row.hasMessage = true; }),
     {G::indicator, G::mode, G::status, G::level, G::terms, G::close},
     false},
    {"OtherStatusShowsWithoutModeName",
     with(state(HUDPanelMode::dictation, HUDSessionMode::plain, withoutModeName()),
          [](HUDRowState& row) { row.currentStatusKey = "hud.recognizing"; }),
     {G::indicator, G::mode, G::status, G::level, G::terms, G::close},
     false},
    {"DictationPanelNeverShowsTheCount",
     with(kDictation, [](HUDRowState& row) { row.pauseSliderExists = true; }),
     {G::indicator, G::mode, G::status, G::level, G::terms, G::languages, G::close},
     false},
};

class VisibleGroups : public testing::TestWithParam<GroupRow> {};

TEST_P(VisibleGroups, FollowAppearanceAndState) {
  const GroupRow& row = GetParam();
  const auto groups = visibleControlGroups(row.state);
  EXPECT_EQ(groups, row.expected);
  EXPECT_EQ(floatsLevel(groups, row.state.appearance.levelStyle), row.floats);
}

INSTANTIATE_TEST_SUITE_P(HUDControlGroup, VisibleGroups, testing::ValuesIn(kGroupRows),
                         [](const auto& info) { return info.param.name; });

struct SymmetryRow {
  std::string name;
  std::vector<G> groups;
  bool symmetric;
};

const SymmetryRow kSymmetryRows[] = {
    {"DotLevelClose", {G::indicator, G::level, G::close}, true},
    {"ModeLevelClose", {G::mode, G::level, G::close}, true},
    {"WithStatus", {G::indicator, G::status, G::level, G::close}, false},
    {"OtherOrder", {G::level, G::indicator, G::close}, false},
};

class Symmetry : public testing::TestWithParam<SymmetryRow> {};

TEST_P(Symmetry, OnlyTheTwoRows) { EXPECT_EQ(usesSymmetricLevelControls(GetParam().groups), GetParam().symmetric); }

INSTANTIATE_TEST_SUITE_P(HUDControlGroup, Symmetry, testing::ValuesIn(kSymmetryRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
