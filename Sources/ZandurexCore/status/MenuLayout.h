#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status/HuntMenuState.h"
#include "status/MenuTopLevelRole.h"

namespace zandurex {

struct MenuHuntAnswer {
  std::map<MenuTopLevelRole, HuntLabel> labels;  // replaces the row's normal title
  friend bool operator==(const MenuHuntAnswer&, const MenuHuntAnswer&) = default;
};

struct MenuLayoutAnswer {
  std::vector<MenuTopLevelRole> roles;  // in menu order, repeats kept
  std::optional<MenuHuntAnswer> hunt;
  friend bool operator==(const MenuLayoutAnswer&, const MenuLayoutAnswer&) = default;
};

// The situation the menu is built for.
struct MenuSituation {
  bool hasPermissionsWarning = false;
  bool hasHotkeyWarning = false;
  bool hasReportWindow = false;
  bool hasFeatureRequestWindow = false;
  bool hasKeyboardReport = false;
  bool hasAutoKeyboard = false;
  bool hasKeyboardTemplates = false;
  bool hasDemo = false;
  bool hasFirstDictationHint = false;
  bool hasReports = false;
  std::optional<HuntMenuState> hunt;  // the request has no "hunt" key without it
};

// Which rows the tray menu shows, as the core decides. Main thread or any:
// the label table is built once under a one-time initialisation.
struct MenuLayout {
  // Throws CoreBridge::Failure or DecodeError when the core refuses or its
  // "roles" do not read: a broken installation, never a menu without rows.
  static MenuLayoutAnswer layout(const MenuSituation& situation);
  // The conversion of one answer text: unknown roles are skipped, "hunt" and
  // its labels degrade silently.
  static MenuLayoutAnswer fromAnswer(std::string_view answer);
  static std::string requestText(const MenuSituation& situation);

  // Role → localisation key, from the core's constant lists.
  static const std::map<MenuTopLevelRole, std::string>& labelKeys();

  // The localised action texts of refused hotkey registrations, joined by ", ".
  static std::string hotkeyWarningNames(const std::vector<std::string>& refusedActionKeys,
                                        const std::function<std::string(std::string_view)>& localize);
};

}  // namespace zandurex
