#include "triggers/AppActions.h"

#include <utility>

#include "hotkeys/HotkeyBindings.h"

namespace zandurex {

namespace {

// By meaning: the two enumerations order their cases differently.
GestureActionKind kindOf(HotkeyBindings::Choices::Action::Kind kind) {
  switch (kind) {
    case HotkeyBindings::Choices::Action::Kind::once: return GestureActionKind::once;
    case HotkeyBindings::Choices::Action::Kind::toggle: return GestureActionKind::toggle;
    case HotkeyBindings::Choices::Action::Kind::whileHeld: return GestureActionKind::whileHeld;
  }
  return GestureActionKind::once;
}

}  // namespace

const std::map<GestureActionID, GestureActionKind>& AppActions::kinds() {
  static const auto table = [] {
    std::map<GestureActionID, GestureActionKind> kinds;
    for (const auto& action : HotkeyBindings::choices(std::nullopt).actions)
      kinds.emplace(GestureActionID(action.id), kindOf(action.kind));
    return kinds;
  }();
  return table;
}

std::optional<std::string> AppActions::refusalKey(const std::optional<GestureActionID>& action) {
  if (!action) return std::nullopt;
  static const std::pair<GestureActionID, const char*> keys[] = {
      {GestureActionID("pasteLast"), "menu.pasteLast"},
      {GestureActionID("reportLast"), "settings.hotkey.reportLast"},
      {GestureActionID("subtitles"), "menu.subtitles"},
      {GestureActionID("meeting"), "menu.recordMeeting"},
      {HotkeyBindings::hoverHoldAction(), "settings.hotkey.hover"},
      {GestureActionID("hoverToggle"), "menu.translateUnderCursor"},
      {GestureActionID("keyboardToggle"), "menu.autoKeyboard"},
      {GestureActionID("keyboardUndo"), "menu.autoKeyboardUndo"},
      {GestureActionID("keyboardConvert"), "autoKeyboard.convertSelection"},
      {GestureActionID("templatePicker"), "autoKeyboard.templatePicker"},
  };
  for (const auto& [id, key] : keys)
    if (id == *action) return key;
  return std::nullopt;
}

}  // namespace zandurex
