#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dictation/DictationControllerHarness.h"
#include "HUD/DictationHUDPanel.h"

namespace zandurex::test {
namespace {

std::unique_ptr<QMenu> presetMenu(DictationHUDPanel& panel) {
  std::unique_ptr<QMenu> menu;
  panel.makePresetMenu([&](std::unique_ptr<QMenu> made) { menu = std::move(made); });
  return menu;
}

void choose(QMenu& menu, const QString& title) {
  for (QAction* action : menu.actions()) {
    if (action->text() == title) {
      action->trigger();
      return;
    }
  }
  FAIL() << "no menu item " << title.toStdString();
}

// Choosing the preset already chosen leaves none chosen; another preset is
// taken as it is; either way the vocabulary applies the choice again.
TEST_F(DictationControllerTest, PanelPresetChoiceTogglesTheChosenPreset) {
  presetID = "medicine";
  auto menu = presetMenu(controller->indicator());
  ASSERT_TRUE(menu);
  choose(*menu, "Медицина");
  choose(*menu, "Право");
  queue.drain();
  EXPECT_EQ(presetSelections, (std::vector<std::optional<std::string>>{std::nullopt, "law"}));
  EXPECT_EQ(presetReapplies, 2);
}

TEST_F(DictationControllerTest, PanelCloseButtonCancelsTheDictation) {
  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
  controller->indicator().closeButton().click();
  EXPECT_EQ(controller->state().kind(), DictationController::State::Kind::idle);
  EXPECT_TRUE(journalHas("надиктовка: отменено до начала записи"));
}

TEST_F(DictationControllerTest, PanelSessionModeSwitchesBetweenPlainAndTranslated) {
  startRecording();
  controller->switchSessionMode(HUDSessionMode::translated);
  EXPECT_EQ(controller->sessionCombo(), HotkeyCombo::optionCtrlSpace);
  EXPECT_TRUE(controller->currentSessionUsesTranslationHUD());
  EXPECT_EQ(controller->state().combo(), HotkeyCombo::optionSpace) << "the press kind of the running state stays";
  controller->switchSessionMode(HUDSessionMode::prompt);
  EXPECT_EQ(controller->sessionCombo(), HotkeyCombo::optionCtrlSpace);
}

}  // namespace
}  // namespace zandurex::test
