#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hotkeys/HotkeyAction.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/TriggerSettings.h"

namespace zandurex {

// The rules behind the hotkey rows: which rows are compared, when a row shows
// its time, the tap captions, conflict texts and the adjustment of an edit.
// Main thread (reads L).
class HotkeyBindingsViewModel {
 public:
  explicit HotkeyBindingsViewModel(HotkeyBindings::Choices choices) : choices_(std::move(choices)) {}

  std::optional<std::string> tapDelayCaption(const TriggerRow& row, const std::vector<TriggerRow>& rows) const;
  static bool showsTime(const TriggerRow& row, const std::vector<TriggerRow>& rows);

  // The bindings (without the keyboard undo while the undo is a double tap)
  // and the dictation rows; never the send trigger.
  static std::vector<TriggerRow> rows(const HotkeyBindingSet& bindings, const std::optional<TriggerSettings>& triggers,
                                      const std::optional<std::string>& undoKind);
  static std::string conflictText(const HotkeyBindingConflict& conflict);
  // Moving the hover hold to an immediate tap takes the toggle's default time.
  static TriggerRow preparingEdit(const TriggerRow& row, const TriggerRow& previous, HotkeyAction action);

 private:
  HotkeyBindings::Choices choices_;
};

}  // namespace zandurex
