#include "status/MenuTopLevelRole.h"

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 27> names{
    "brand", "separator", "permissionsWarning", "hotkeyWarning", "firstDictationHint", "plainDictation",
    "translatedDictation", "promptDictation", "recordMeeting", "subtitlesToggle", "translateUnderCursor",
    "pasteLast", "autoKeyboardToggle", "autoKeyboardUndo", "templatePicker", "reportLastDictation",
    "reportKeyboard", "suggestFeature", "huntHeader", "myReports", "newBugReport", "recentTranscriptions",
    "settings", "demo", "signIn", "quit", "bottomSpacer",
};

}  // namespace

const std::array<MenuTopLevelRole, 27>& allMenuTopLevelRoles() {
  static const auto all = [] {
    std::array<MenuTopLevelRole, 27> roles{};
    for (std::size_t i = 0; i < roles.size(); ++i) roles[i] = static_cast<MenuTopLevelRole>(i);
    return roles;
  }();
  return all;
}

std::string_view rawValue(MenuTopLevelRole role) { return names.at(static_cast<std::size_t>(role)); }

std::optional<MenuTopLevelRole> menuTopLevelRole(std::string_view raw) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == raw) return static_cast<MenuTopLevelRole>(i);
  }
  return std::nullopt;
}

}  // namespace zandurex
