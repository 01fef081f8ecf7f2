#include "hotkeys/HotkeyBindingsViewModel.h"

#include <algorithm>

#include "hotkeys/HotkeyBindingLabel.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

bool keysMatch(const TriggerRow& lhs, const TriggerRow& rhs) {
  return lhs.key && rhs.key && (lhs.key->matches(*rhs.key) || rhs.key->matches(*lhs.key));
}

bool anyMatching(const TriggerRow& row, const std::vector<TriggerRow>& rows, auto&& gestureTest) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const TriggerRow& other) { return keysMatch(row, other) && gestureTest(other.gesture); });
}

constexpr const char* conflictPrefix = "settings.hotkey.binding.conflict.";

}  // namespace

bool HotkeyBindingsViewModel::showsTime(const TriggerRow& row, const std::vector<TriggerRow>& rows) {
  if (row.gesture != TriggerGesture::tap) return true;
  if (!row.key) return false;
  if (row.key->isModifier()) return true;
  return anyMatching(row, rows, [](TriggerGesture gesture) { return gesture != TriggerGesture::tap; });
}

std::optional<std::string> HotkeyBindingsViewModel::tapDelayCaption(const TriggerRow& row,
                                                                    const std::vector<TriggerRow>& rows) const {
  if (row.gesture != TriggerGesture::tap || !row.key) return std::nullopt;
  if (anyMatching(row, rows, [](TriggerGesture gesture) { return gesture == TriggerGesture::tapHold; }))
    return formatted(L("settings.hotkey.binding.tapDelay"), std::to_string(choices_.tapDelayMs));
  if (row.key->isModifier()) return std::nullopt;
  if (anyMatching(row, rows, [](TriggerGesture gesture) { return gesture == TriggerGesture::hold; }))
    return L("settings.hotkey.binding.tapOnRelease");
  return std::nullopt;
}

std::vector<TriggerRow> HotkeyBindingsViewModel::rows(const HotkeyBindingSet& bindings,
                                                      const std::optional<TriggerSettings>& triggers,
                                                      const std::optional<std::string>& undoKind) {
  std::vector<TriggerRow> rows;
  const bool undoIsDoubleTap = undoKind && *undoKind != "combo";
  for (const auto& [action, row] : bindings)
    if (!(undoIsDoubleTap && action == HotkeyBindings::keyboardUndoAction())) rows.push_back(row);
  if (triggers)
    for (const auto& [method, row] : triggers->rows) rows.push_back(row);
  return rows;
}

std::string HotkeyBindingsViewModel::conflictText(const HotkeyBindingConflict& conflict) {
  const auto& reason = conflict.reason;
  const auto& action = conflict.action.rawValue();
  const auto titled = [&](const std::string& formatKey) {
    const auto named = hotkeyActionNamed(action);
    return named ? formatted(L(formatKey), title(*named)) : L("settings.dictation.trigger.conflict.unknown");
  };
  if (reason == "doubleModifierUndo" && action == "keyboardUndo") return L(conflictPrefix + reason);
  if (reason == "modifierSubset") return titled(conflictPrefix + reason);
  if (reason == "duplicateKeyGesturePair" || reason == "sendShortcutConflict" || reason == "doubleModifierUndo")
    return titled("settings.dictation.trigger.conflict.shortcut");
  if (reason == "keyboardReportReserved" || reason == "appleDictationDoubleModifier" || reason == "globePress" ||
      reason == "stickyKeysFiveShifts")
    return L(conflictPrefix + reason);
  return L("settings.dictation.trigger.conflict.unknown");
}

TriggerRow HotkeyBindingsViewModel::preparingEdit(const TriggerRow& row, const TriggerRow& previous,
                                                  HotkeyAction action) {
  if (action != HotkeyAction::hover || previous.gesture == TriggerGesture::tap || row.gesture != TriggerGesture::tap ||
      row.ms != 0)
    return row;
  const auto defaults = HotkeyBindings::defaults();
  const auto toggle = defaults.find(GestureActionID{"hoverToggle"});
  auto prepared = row;
  prepared.ms = toggle == defaults.end() ? 0 : toggle->second.ms;
  return prepared;
}

}  // namespace zandurex
