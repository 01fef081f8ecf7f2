// The tray menu on the offscreen platform: rows from tray items, a row naming
// no command becomes a separator, and a chosen row reaches its handler.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <map>

#include "MenuBarController.h"
#include "Zandurex/OffscreenApplication.h"

namespace zandurex::test {
namespace {

struct TablePermissions final : PermissionAsking {
  std::map<SystemPermission, PermissionState> states;
  PermissionState state(SystemPermission permission) const override {
    const auto found = states.find(permission);
    return found == states.end() ? PermissionState::granted : found->second;
  }
  using PermissionAsking::request;
  PermissionState request(SystemPermission permission, bool) override { return state(permission); }
};

QApplication& application() { return offscreenApplication(); }

// "-" for a separator, "(title)" for a disabled row, "title" otherwise.
std::vector<std::string> rendered(QMenu& menu) {
  std::vector<std::string> rows;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      rows.push_back("-");
    } else {
      const auto title = action->text().toStdString();
      rows.push_back(action->isEnabled() ? title : "(" + title + ")");
    }
  }
  return rows;
}

struct RenderRow {
  std::string name;
  std::vector<TrayItem> items;
  std::vector<std::string> expected;
};

class MenuRendering : public testing::TestWithParam<RenderRow> {};

TEST_P(MenuRendering, TrayItemsBecomePlainRows) {
  application();
  TablePermissions permissions;
  MenuBarController controller([](MenuAction) {}, [](const SourceMenuAction&) {}, permissions);
  controller.setMenu(GetParam().items);
  EXPECT_EQ(rendered(controller.menu()), GetParam().expected);
}

using Kind = TrayItem::Kind;

const RenderRow kRenderRows[] = {
    {"ShortcutAfterATab", {{"Paste last", "copyLastDictation", "Ctrl+Alt+V", true, false, Kind::action}},
     {"Paste last\tCtrl+Alt+V"}},
    {"UnknownIdentifierIsASeparator",
     {{"Settings", "openSettings", "", true, false, Kind::action}, {"Sparkles", "sparkles", "", true, false, Kind::action}},
     {"Settings", "-"}},
    {"HeaderIsADisabledRowAndBrandIsLeftOut",
     {{"", "brand", "", true, false, Kind::decoration}, TrayItem::separator,
      {"Bug hunt", "huntHeader", "", false, false, Kind::decoration}},
     {"-", "(Bug hunt)"}},
    {"DisabledCommandStaysDisabled", {{"Undo", "undoAutoKeyboard", "", false, false, Kind::action}}, {"(Undo)"}},
};

INSTANTIATE_TEST_SUITE_P(MenuBarController, MenuRendering, testing::ValuesIn(kRenderRows),
                         [](const auto& info) { return info.param.name; });

TEST(MenuBarControllerTest, CoreRowsWithAPermissionWarningAndChosenRowsReachTheHandler) {
  application();
  TablePermissions permissions;
  permissions.states[SystemPermission::microphone] = PermissionState::denied;
  std::vector<MenuAction> chosen;
  MenuBarController controller([&](MenuAction action) { chosen.push_back(action); }, [](const SourceMenuAction&) {},
                               permissions);
  controller.rebuildMenu();

  QAction* warning = nullptr;
  QAction* quit = nullptr;
  for (QAction* action : controller.menu().actions()) {
    if (action->data().toString() == QStringLiteral("openPermissions")) warning = action;
    if (action->data().toString() == QStringLiteral("quit")) quit = action;
  }
  ASSERT_TRUE(warning && quit);
  EXPECT_EQ(controller.menu().actions().back(), quit) << "quit is the last row";
  EXPECT_EQ(controller.missingPermissions(), std::vector{SystemPermission::microphone});

  warning->trigger();
  quit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(chosen, (std::vector{MenuAction::openPermissions, MenuAction::quit}));
}

QAction* rowFor(QMenu& menu, const QString& identifier) {
  for (QAction* action : menu.actions()) {
    if (action->data().toString() == identifier) return action;
  }
  return nullptr;
}

TEST(MenuBarControllerTest, HunterChangesRebuildTheMenuWithTheirCounts) {
  application();
  TablePermissions permissions;
  MenuBarController controller([](MenuAction) {}, [](const SourceMenuAction&) {}, permissions);
  HuntState hunt;
  controller.bind(hunt);

  hunt.update(HuntMenuState{40, 100, 3, true});
  QAction* reports = rowFor(controller.menu(), QStringLiteral("openReports"));
  ASSERT_TRUE(reports);
  EXPECT_EQ(reports->text().toStdString(), "menu.myReports.unread") << "the unread label, built without a new opening";

  hunt.update(HuntMenuState{40, 100, 0, true});
  EXPECT_EQ(rowFor(controller.menu(), QStringLiteral("openReports"))->text().toStdString(), "menu.myReports");
}

TEST(MenuBarControllerTest, RunningStateShowsInTheSubtitlesRowAtTheNextOpening) {
  application();
  TablePermissions permissions;
  MenuBarController controller([](MenuAction) {}, [](const SourceMenuAction&) {}, permissions);
  controller.setRunning(true);
  EXPECT_TRUE(controller.isRunning());
  controller.rebuildMenu();
  EXPECT_EQ(rowFor(controller.menu(), QStringLiteral("toggleRun"))->text().toStdString(), "menu.subtitlesOff");
  controller.setRunning(false);
  controller.rebuildMenu();
  EXPECT_EQ(rowFor(controller.menu(), QStringLiteral("toggleRun"))->text().toStdString(), "menu.subtitlesOn");
}

TEST(MenuBarControllerTest, InstalledStringHandlerTakesTheChosenCommand) {
  application();
  TablePermissions permissions;
  std::vector<MenuAction> viaAction;
  std::vector<std::string> viaIdentifier;
  MenuBarController controller([&](MenuAction action) { viaAction.push_back(action); },
                               [](const SourceMenuAction&) {}, permissions);
  controller.install([&](const std::string& text) { viaIdentifier.push_back(text); });
  controller.rebuildMenu();
  rowFor(controller.menu(), QStringLiteral("openSettings"))->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(viaAction.empty());
  EXPECT_EQ(viaIdentifier, std::vector<std::string>{"openSettings"});
}

const AudioSource browser = AudioSource::application("/usr/bin/browser", "Browser");
const AudioSource player = AudioSource::application("/usr/bin/player", "Player");

std::vector<std::string> titles(QMenu& menu) {
  std::vector<std::string> rows;
  for (QAction* action : menu.actions()) rows.push_back(action->text().toStdString());
  return rows;
}

TEST(MenuBarControllerTest, MeetingPickerListsApplicationsAndASecondCallClosesIt) {
  application();
  TablePermissions permissions;
  MenuBarController controller([](MenuAction) {}, [](const SourceMenuAction&) {}, permissions);
  const auto list = [] { return std::vector<ListedApplication>{{browser, true}, {player, false}}; };
  std::vector<AudioSource> selected;
  const auto onSelect = [&](const AudioSource& source) { selected.push_back(source); };

  controller.presentMeetingApplicationPicker(list, onSelect);
  ASSERT_TRUE(controller.isMeetingPickerShown());
  controller.presentMeetingApplicationPicker(list, onSelect);
  EXPECT_FALSE(controller.isMeetingPickerShown());

  controller.presentMeetingApplicationPicker(list, onSelect);
  auto* picker = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(picker);
  EXPECT_EQ(titles(*picker), (std::vector<std::string>{"Browser \u266A", "Player"}));
  picker->actions().at(1)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(selected, std::vector{player});
  EXPECT_FALSE(controller.isMeetingPickerShown()) << "choosing closes the picker";
}

TEST(MenuBarControllerTest, MeetingPickerIsEmptyWhenListingFails) {
  application();
  TablePermissions permissions;
  MenuBarController controller([](MenuAction) {}, [](const SourceMenuAction&) {}, permissions);
  controller.presentMeetingApplicationPicker(
      []() -> std::vector<ListedApplication> { throw std::runtime_error("no audio server"); },
      [](const AudioSource&) {});
  ASSERT_TRUE(controller.isMeetingPickerShown());
  auto* picker = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->actions().isEmpty());
  controller.presentMeetingApplicationPicker([] { return std::vector<ListedApplication>{}; },
                                             [](const AudioSource&) {});
  EXPECT_FALSE(controller.isMeetingPickerShown()) << "an empty picker closes like any other";
}

}  // namespace
}  // namespace zandurex::test
