#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// The commands of the tray menu. Each has a string identifier, so a host that
// only deals in strings (a menu exported over D-Bus) routes them as well.
enum class MenuAction {
  toggleRun, triggerPlainDictation, toggleHover, triggerTranslatedDictation, triggerPromptDictation,
  recordMeeting, copyLastDictation, reportLastDictation, reportKeyboard, suggestFeature, openReports,
  openBugReport, toggleAutoKeyboard, undoAutoKeyboard, openTemplatePicker, openHistory, probeHover,
  openPermissions, openSettings, openDemo, openLogin, openAccount, quit,
};

const std::array<MenuAction, 23>& allMenuActions();
std::string_view identifier(MenuAction action);
// Exact match; none for the empty text and any other.
std::optional<MenuAction> menuAction(std::string_view identifier);

}  // namespace zandurex
