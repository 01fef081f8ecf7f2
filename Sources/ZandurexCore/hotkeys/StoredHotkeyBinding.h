#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hotkeys/HotkeyAction.h"
#include "hotkeys/HotkeyBindingsStore.h"

namespace zandurex {

// The summary of a row: "settings.dictation.trigger.summary.<gesture>" with
// the key text (and the time of a hold above 0 ms).
std::string hotkeyRowSummary(const TriggerRow& row);

// One application hotkey row of the settings, tied to the bindings store:
// what the row shows, and its edits written back through the store. A
// refusal stays shown until the next edit; meanwhile the live conflict check
// is not consulted. Main thread.
class StoredHotkeyBinding {
 public:
  struct View {
    TriggerRow row;
    // Conflict texts, each once, or the single write-failed text.
    std::vector<std::string> messages;
    // The label key of a double-tap undo, shown instead of a key.
    std::optional<std::string> doubleTapLabelKey;
    std::vector<TriggerGesture> gestures;
    HotkeyBindings::Choices::Bounds timeRange;
    std::int64_t timeStep = 0;
    bool showsTime = false;
    bool showsImmediate = false;
    std::optional<std::string> tapDelayCaption;
  };

  // `undo` only for the keyboard-correction undo: its current kind.
  StoredHotkeyBinding(HotkeyBindingsStore& store, HotkeyAction action, std::optional<std::string> undo);

  // Nothing when the store holds no row for the action.
  std::optional<View> view() const;
  void write(const TriggerRow& row);
  // A double tap recorded in the undo row: no key, the kind applied.
  void applyDoubleTap(const std::string& kind);

 private:
  void handle(const HotkeyBindingsStore::EditResult& result);
  std::optional<TriggerRow> storedRow() const;

  HotkeyBindingsStore& store_;
  HotkeyAction action_;
  GestureActionID id_;
  std::optional<std::string> undo_;
  std::vector<HotkeyBindingConflict> rejected_;
  bool writeFailed_ = false;
};

}  // namespace zandurex
