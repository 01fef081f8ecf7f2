#include "hotkeys/HotkeyAction.h"

#include <array>
#include <utility>

#include "localization/Localization.h"

namespace zandurex {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> entries{{
    {"handsFree", "settings.hotkey.plain"},
    {"handsFreeTranslated", "settings.hotkey.translated"},
    {"pasteLast", "settings.hotkey.copyLast"},
    {"reportLast", "settings.hotkey.reportLast"},
    {"hoverHold", "settings.hotkey.hover"},
    {"hoverToggle", "settings.hotkey.hoverToggle"},
    {"subtitles", "settings.hotkey.startStop"},
    {"meeting", "settings.hotkey.meeting"},
    {"keyboardToggle", "autoKeyboard.toggleCombo"},
    {"keyboardUndo", "autoKeyboard.undoCombo"},
    {"keyboardConvert", "autoKeyboard.convertSelection"},
    {"templatePicker", "autoKeyboard.templatePicker"},
    {"pushToTalk", "settings.hotkey.holdPlain"},
    {"pushToTalkTranslated", "settings.hotkey.holdTranslated"},
    {"promptDictation", "menu.promptDictation"},
    {"send", "settings.dictation.trigger.send"},
    {"keyboardReport", "keyboardReport.hotkey"},
    {"appleDictation", "settings.hotkey.binding.conflict.appleDictationDoubleModifier"},
    {"globe", "settings.hotkey.binding.conflict.globePress"},
    {"stickyKeys", "settings.hotkey.binding.conflict.stickyKeysFiveShifts"},
}};

}  // namespace

std::string_view rawValue(HotkeyAction action) { return entries[static_cast<std::size_t>(action)].first; }

std::string_view titleKey(HotkeyAction action) { return entries[static_cast<std::size_t>(action)].second; }

std::optional<HotkeyAction> hotkeyActionNamed(std::string_view rawValue) {
  for (std::size_t index = 0; index < entries.size(); ++index)
    if (entries[index].first == rawValue) return static_cast<HotkeyAction>(index);
  return std::nullopt;
}

std::string title(HotkeyAction action) { return L(titleKey(action)); }

}  // namespace zandurex
