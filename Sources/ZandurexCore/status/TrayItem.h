#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// One row of the tray menu, already localised; the menu turns it into an item.
struct TrayItem {
  enum class Kind { action, separator, decoration };

  std::string title;
  std::string actionID;  // the menu role's raw value; empty for the separator
  std::string shortcut;  // display label of the bound shortcut, or empty
  bool isEnabled = true;
  bool isChecked = false;
  Kind kind = Kind::action;

  static const TrayItem separator;

  friend bool operator==(const TrayItem&, const TrayItem&) = default;
};

std::string_view rawValue(TrayItem::Kind kind);
std::optional<TrayItem::Kind> trayItemKind(std::string_view raw);

}  // namespace zandurex
