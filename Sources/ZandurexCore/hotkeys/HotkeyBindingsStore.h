#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hotkeys/DocumentFile.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/LegacyHotkeyHomes.h"
#include "settings/ObserverSet.h"

namespace zandurex {

// Owns the application hotkey bindings for the life of the process: loads
// them from "hotkey-bindings.json" (else from the older settings, else the
// core's defaults), applies edits in the core's canonical form, writes the
// file atomically, mirrors every saved set into the older settings and
// announces it. Main thread only.
//
// A file that exists but cannot be used is kept: it is moved aside with a
// time stamp before the first edit writes a new one, and when that move
// fails the edit fails instead of overwriting it.
class HotkeyBindingsStore {
 public:
  static constexpr const char* fileName = "hotkey-bindings.json";

  enum class Outcome { saved, conflict, unknownAction, writeFailed };
  struct EditResult {
    Outcome outcome = Outcome::saved;
    std::vector<HotkeyBindingConflict> conflicts;  // why a `conflict` was refused
  };

  // `file` may be null: the store then keeps its set in memory only.
  HotkeyBindingsStore(std::unique_ptr<DocumentFile> file, LegacyHotkeyHomes& homes);

  const HotkeyBindingSet& bindings() const { return bindings_; }
  // True exactly while a save writes into the older settings; their
  // observers skip their refresh, since didChange follows.
  bool isMirroring() const { return isMirroring_; }
  HotkeyBindings::ConflictInput conflictInput() const;

  EditResult set(const TriggerRow& row, const GestureActionID& action);
  // An edit of the keyboard-correction undo together with its kind.
  EditResult setKeyboardUndo(const TriggerRow& row, const std::string& kind);
  // Throws std::runtime_error when the file cannot be written.
  void resetToDefaults();

  // Called after every save.
  ObserverToken observeChanges(std::function<void(const HotkeyBindingSet&)> observer) {
    return didChange_.observe(std::move(observer));
  }

 private:
  EditResult edit(const TriggerRow& row, const GestureActionID& action, const std::optional<std::string>& undoKind);
  // Empty on success, else what failed.
  std::optional<std::string> save(const HotkeyBindingSet& set, const std::optional<std::string>& undoKind,
                                  const std::string& data);

  std::unique_ptr<DocumentFile> file_;
  LegacyHotkeyHomes& homes_;
  HotkeyBindingSet bindings_;
  bool isMirroring_ = false;
  bool needsFirstWrite_ = true;
  bool keepsUnusableFile_ = false;
  ObserverSet<HotkeyBindingSet> didChange_;
};

}  // namespace zandurex
