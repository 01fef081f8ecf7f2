#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Every row a hotkey conflict can point at: application hotkeys, dictation
// trigger rows, the send trigger and the reserved entries.
enum class HotkeyAction {
  plain,
  translated,
  copyLast,
  reportLast,
  hover,
  hoverToggle,
  startStop,
  meeting,
  keyboardToggle,
  keyboardUndo,
  keyboardConvert,
  templatePicker,
  holdPlain,
  holdTranslated,
  prompt,
  send,
  keyboardReport,
  appleDictation,
  globe,
  stickyKeys
};

// The entry name the core reports ("handsFree", "pasteLast", …).
std::string_view rawValue(HotkeyAction action);
std::optional<HotkeyAction> hotkeyActionNamed(std::string_view rawValue);
std::string_view titleKey(HotkeyAction action);
// The localised title.
std::string title(HotkeyAction action);

}  // namespace zandurex
