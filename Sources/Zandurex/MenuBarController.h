#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioSourceLister.h"
#include "hotkeys/HotkeyBindingsStore.h"
#include "hunt/HuntState.h"
#include "settings/ObserverToken.h"
#include "status/MenuActions.h"
#include "status/MenuRows.h"
#include "status/PermissionAsking.h"
#include "status/TrayItem.h"

namespace zandurex {

// The application's item in the tray: its icon and the menu that opens from
// it. The menu is rebuilt from the core's row list each time it is about to
// open, so every row shows the current state. Trays that export menus over
// D-Bus drop custom widgets: rows are plain items ("title\tshortcut"),
// separators, and disabled items for headers. Main thread.
class MenuBarController {
 public:
  // `permissions` is borrowed and outlives the controller.
  MenuBarController(MenuActions::ActionHandler onAction, MenuActions::SourceHandler onSource,
                    const PermissionAsking& permissions);

  // From now on commands reach `onIdentifier` as their identifiers.
  void install(MenuActions::IdentifierHandler onIdentifier);
  // Shows exactly these rows.
  void setMenu(const std::vector<TrayItem>& items);
  // Whether live subtitles run; the icon follows it, the subtitles row at the next opening.
  void setRunning(bool running);
  bool isRunning() const { return state.isRunning; }
  void rebuildMenu();

  // The hotkeys whose texts the rows show; borrowed, null for none.
  void setHotkeyBindings(const HotkeyBindingsStore* store) { hotkeyBindings_ = store; }
  // The hunter summary follows `hunt`, and the menu is rebuilt when it
  // changes. `hunt` is borrowed and outlives the controller.
  void bind(HuntState& hunt);
  // Opens the list of applications a meeting can record, or closes it when
  // it is open. `onSelect` gets the chosen application.
  void presentMeetingApplicationPicker(const std::function<std::vector<ListedApplication>()>& listApplications,
                                       std::function<void(const AudioSource&)> onSelect);
  bool isMeetingPickerShown() const { return meetingPicker_ && meetingPicker_->isVisible(); }

  MenuState state;  // kept current by the shell; read at each rebuild
  MenuActions& actions() { return actions_; }
  QMenu& menu() { return menu_; }

  // The permissions the warning row names: microphone, then accessibility.
  std::vector<SystemPermission> missingPermissions() const;

 private:
  void append(const TrayItem& item);
  void showIcon();

  MenuActions actions_;
  const PermissionAsking& permissions_;
  const HotkeyBindingsStore* hotkeyBindings_ = nullptr;
  std::function<std::optional<HuntMenuState>()> huntMenuState_ = [] { return std::nullopt; };
  ObserverToken huntSubscription_;
  QMenu menu_;  // before statusItem_, which shows it
  QSystemTrayIcon statusItem_;
  std::unique_ptr<QMenu> meetingPicker_;
  ObserverToken languageChanges_;
};

}  // namespace zandurex
