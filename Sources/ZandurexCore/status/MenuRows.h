#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/TriggerMethod.h"
#include "settings/values/KeyCombo.h"
#include "status/MenuLayout.h"
#include "status/TrayItem.h"
#include "system/PermissionState.h"
#include "system/SystemPermission.h"

namespace zandurex {

// What the tray rows show besides the core's row list. Missing bindings give
// empty right-hand texts.
struct MenuState {
  bool isRunning = false;  // live subtitles run
  bool hoverEnabled = false;
  bool hasDictationToCopy = false;
  bool autoKeyboardEnabled = false;
  bool canUndoAutoKeyboard = false;
  std::vector<SystemPermission> missingPermissions;  // microphone, then accessibility
  std::vector<std::string> hotkeyRefusals;           // action keys of refused registrations
  HotkeyBindingSet hotkeyBindings;                   // the application hotkeys
  std::map<TriggerMethod, TriggerRow> dictationBindings;
  KeyCombo promptDictationCombo;
  // "doubleShift", "doubleCommand", "doubleOption" or "combo"; none: no undo gesture.
  std::optional<std::string> autoKeyboardUndo;
};

// Turns the core's row list into tray items. Main thread (the localiser).
class MenuRows {
 public:
  using Localize = std::function<std::string(std::string_view key)>;

  explicit MenuRows(Localize localize) : localize_(std::move(localize)) {}

  // Every role of the answer but promptDictation, in order.
  std::vector<TrayItem> items(const MenuLayoutAnswer& layout, const MenuState& state) const;
  TrayItem trayItem(MenuTopLevelRole role, const MenuState& state, const std::optional<MenuHuntAnswer>& hunt) const;

  // The role a tray item stands for: by its action identifier, else separator
  // for separator rows and settings for any other.
  static MenuTopLevelRole roleOf(const TrayItem& item);

 private:
  std::string label(MenuTopLevelRole role, const std::optional<MenuHuntAnswer>& hunt) const;
  std::string huntTitle(const HuntLabel& label) const;
  std::string rightHandText(MenuTopLevelRole role, const MenuState& state) const;

  Localize localize_;
};

}  // namespace zandurex
