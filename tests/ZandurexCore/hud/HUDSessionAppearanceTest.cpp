#include <gtest/gtest.h>

#include <ostream>

#include "hud/HUDSessionAppearance.h"

namespace zandurex {
namespace {

using P = DictationPressMode;

HUDAppearance scaled(double scale) {
  HUDAppearance look;
  look.scale = scale;
  return look;
}

TEST(HUDSessionAppearance, SettingsEditedWhileRecordingWaitForTheNextSession) {
  HUDSessionAppearance controller;
  HUDAppearance settings = scaled(1.25);
  const auto current = [&] { return settings; };
  std::optional<HUDAppearance> session;
  EXPECT_EQ(controller.resolve(session, current, P::holdToTalk).appearance, scaled(1.25));
  settings = scaled(1.5);
  EXPECT_EQ(controller.resolve(session, current, P::holdToTalk).appearance, scaled(1.25)) << "the session's value";
  std::optional<HUDAppearance> next;
  EXPECT_EQ(controller.resolve(next, current, P::holdToTalk).appearance, scaled(1.5));
}

struct PressRow {
  std::string name;
  std::vector<P> sessions;
  // What the last session's resolution answers.
  HUDPanelMode panel;
  bool dropsUserWidth;
  // ctest lists the row by its name.
  friend void PrintTo(const PressRow& row, std::ostream* out) { *out << row.name; }
};

const PressRow kPressRows[] = {
    {"FirstSessionKeepsTheWidth", {P::secretary}, HUDPanelMode::secretary, false},
    {"SamePressModeKeepsTheWidth", {P::holdToTalk, P::holdToTalk}, HUDPanelMode::dictation, false},
    {"HoldToSecretaryDropsIt", {P::holdToTalk, P::secretary}, HUDPanelMode::secretary, true},
    {"SecretaryBackToHoldDropsIt", {P::holdToTalk, P::secretary, P::holdToTalk}, HUDPanelMode::dictation, true},
    {"UndecidedSettlesNothing", {P::holdToTalk, P::undecided, P::holdToTalk}, HUDPanelMode::dictation, false},
    {"UndecidedUsesTheDictationPanel", {P::secretary, P::undecided}, HUDPanelMode::dictation, false},
};

class PressModes : public testing::TestWithParam<PressRow> {};

TEST_P(PressModes, DropTheUserWidthWhenTheResolvedModeChanges) {
  HUDSessionAppearance controller;
  HUDSessionAppearance::Resolution last{};
  for (const P press : GetParam().sessions) {
    std::optional<HUDAppearance> session;
    last = controller.resolve(session, [] { return HUDAppearance{}; }, press);
  }
  EXPECT_EQ(last.panel, GetParam().panel);
  EXPECT_EQ(last.dropsUserWidth, GetParam().dropsUserWidth);
}

INSTANTIATE_TEST_SUITE_P(HUDSessionAppearance, PressModes, testing::ValuesIn(kPressRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDAppearanceChange, OnlyColourChangesKeepTheUserWidth) {
  HUDAppearance recoloured;
  recoloured.radarColor = "#FF0000";
  recoloured.radarGlow = 0.9;
  EXPECT_FALSE(differsBeyondColours({}, recoloured));
  HUDAppearance noDot = recoloured;
  noDot.showsRecordingDot = false;
  EXPECT_TRUE(differsBeyondColours({}, noDot));
  EXPECT_TRUE(differsBeyondColours({}, scaled(1.25)));
}

}  // namespace
}  // namespace zandurex
