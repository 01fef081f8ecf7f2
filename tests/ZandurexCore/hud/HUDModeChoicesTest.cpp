#include <gtest/gtest.h>

#include <ostream>

#include "hud/HUDModeChoices.h"

namespace zandurex {
namespace {

using M = HUDSessionMode;

struct MenuRow {
  std::string name;
  M current;
  std::vector<M> offered;
  // ctest lists the row by its name.
  friend void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.name; }
};

const MenuRow kMenuRows[] = {
    {"PlainOffersTranslated", M::plain, {M::translated}},
    {"TranslatedOffersPlain", M::translated, {M::plain}},
    {"PromptOffersBothInOrder", M::prompt, {M::plain, M::translated}},
};

class ModeMenu : public testing::TestWithParam<MenuRow> {};

TEST_P(ModeMenu, OffersTheOtherModesButNeverPrompt) {
  EXPECT_EQ(HUDModeChoices::menu(GetParam().current), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(HUDModeChoices, ModeMenu, testing::ValuesIn(kMenuRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDModeChoices, SecretaryPanelNamesPlainAndTranslatedItsOwnWay) {
  EXPECT_EQ(HUDModeChoices::labelKey(M::plain, HUDPanelMode::secretary), "hud.modeChoice.secretaryPlain");
  EXPECT_EQ(HUDModeChoices::labelKey(M::translated, HUDPanelMode::secretary), "hud.modeChoice.secretaryTranslated");
  EXPECT_EQ(HUDModeChoices::labelKey(M::prompt, HUDPanelMode::secretary), "menu.promptDictation");
  EXPECT_EQ(HUDModeChoices::labelKey(M::plain, HUDPanelMode::dictation), "menu.plainDictation");
  EXPECT_EQ(HUDModeChoices::labelKey(M::translated, HUDPanelMode::dictation), "menu.translatedDictation");
}

}  // namespace
}  // namespace zandurex
