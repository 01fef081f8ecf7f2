#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// The rows the tray menu can show; the raw value is the case name.
enum class MenuTopLevelRole {
  brand, separator, permissionsWarning, hotkeyWarning, firstDictationHint, plainDictation,
  translatedDictation, promptDictation, recordMeeting, subtitlesToggle, translateUnderCursor, pasteLast,
  autoKeyboardToggle, autoKeyboardUndo, templatePicker, reportLastDictation, reportKeyboard, suggestFeature,
  huntHeader, myReports, newBugReport, recentTranscriptions, settings, demo, signIn, quit, bottomSpacer,
};

const std::array<MenuTopLevelRole, 27>& allMenuTopLevelRoles();
std::string_view rawValue(MenuTopLevelRole role);
// Exact, case-sensitive match.
std::optional<MenuTopLevelRole> menuTopLevelRole(std::string_view raw);

}  // namespace zandurex
