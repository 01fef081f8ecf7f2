#include "status/MenuAction.h"

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 23> identifiers{
    "toggleRun", "triggerPlainDictation", "toggleHover", "triggerTranslatedDictation", "triggerPromptDictation",
    "recordMeeting", "copyLastDictation", "reportLastDictation", "reportKeyboard", "suggestFeature", "openReports",
    "openBugReport", "toggleAutoKeyboard", "undoAutoKeyboard", "openTemplatePicker", "openHistory", "probeHover",
    "openPermissions", "openSettings", "openDemo", "openLogin", "openAccount", "quit",
};

}  // namespace

const std::array<MenuAction, 23>& allMenuActions() {
  static const auto all = [] {
    std::array<MenuAction, 23> actions{};
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i] = static_cast<MenuAction>(i);
    return actions;
  }();
  return all;
}

std::string_view identifier(MenuAction action) { return identifiers.at(static_cast<std::size_t>(action)); }

std::optional<MenuAction> menuAction(std::string_view text) {
  for (std::size_t i = 0; i < identifiers.size(); ++i) {
    if (identifiers[i] == text) return static_cast<MenuAction>(i);
  }
  return std::nullopt;
}

}  // namespace zandurex
