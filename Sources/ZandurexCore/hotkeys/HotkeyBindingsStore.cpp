#include "hotkeys/HotkeyBindingsStore.h"

#include <algorithm>
#include <set>

#include "logging/SystemLog.h"

namespace zandurex {
namespace {

constexpr std::string_view category = "hotkeys";
const std::set<std::string> doubleTapUndoKinds{"doubleShift", "doubleCommand", "doubleOption"};

}  // namespace

HotkeyBindingsStore::HotkeyBindingsStore(std::unique_ptr<DocumentFile> file, LegacyHotkeyHomes& homes)
    : file_(std::move(file)), homes_(homes) {
  const auto legacy = homes_.legacyHotkeys();
  if (file_) {
    if (const auto text = file_->read()) {
      try {
        bindings_ = HotkeyBindings::decode(text, legacy);
        needsFirstWrite_ = false;
        homes_.mirrorHotkeys(HotkeyBindings::Legacy::mirroring(bindings_, std::nullopt));
        return;
      } catch (const std::exception& error) {
        SystemLog::write(category, LogLevel::warning,
                         std::string("The hotkey bindings file is unusable and will be kept aside: ") + error.what());
      }
    }
    keepsUnusableFile_ = file_->exists();
  }
  try {
    bindings_ = HotkeyBindings::decode(std::nullopt, legacy);
  } catch (const std::exception&) {
    bindings_ = HotkeyBindings::defaults();
  }
}

HotkeyBindings::ConflictInput HotkeyBindingsStore::conflictInput() const {
  auto input = homes_.hotkeyConflictInput();
  input.bindings = bindings_;
  return input;
}

HotkeyBindingsStore::EditResult HotkeyBindingsStore::set(const TriggerRow& row, const GestureActionID& action) {
  return edit(row, action, std::nullopt);
}

HotkeyBindingsStore::EditResult HotkeyBindingsStore::setKeyboardUndo(const TriggerRow& row, const std::string& kind) {
  return edit(row, HotkeyBindings::keyboardUndoAction(), kind);
}

HotkeyBindingsStore::EditResult HotkeyBindingsStore::edit(const TriggerRow& row, const GestureActionID& action,
                                                          const std::optional<std::string>& undoKind) {
  if (!bindings_.contains(action)) return {Outcome::unknownAction, {}};
  auto next = bindings_;
  next[action] = row;

  std::string data;
  HotkeyBindingSet canonical;
  try {
    data = HotkeyBindings::encode(next);
    canonical = HotkeyBindings::readCanonical(data);
  } catch (const std::exception& error) {
    SystemLog::write(category, LogLevel::error,
                     std::string("Не удалось сохранить назначения горячих клавиш: ") + error.what());
    return {Outcome::writeFailed, {}};
  }

  const auto homesInput = homes_.hotkeyConflictInput();
  if (undoKind && doubleTapUndoKinds.contains(*undoKind)) {
    auto input = homesInput;
    input.bindings = canonical;
    input.context.undoKind = undoKind;
    auto found = HotkeyBindings::conflicts(input, std::nullopt);
    std::erase_if(found, [](const HotkeyBindingConflict& c) { return c.reason != "doubleModifierUndo"; });
    if (!found.empty()) return {Outcome::conflict, std::move(found)};
  }

  const bool undoKindChanged = undoKind && homesInput.context.undoKind != undoKind;
  if (!needsFirstWrite_ && canonical == bindings_ && !undoKindChanged) return {Outcome::saved, {}};

  if (const auto failure = save(canonical, undoKind, data)) {
    SystemLog::write(category, LogLevel::error, "Не удалось сохранить назначения горячих клавиш: " + *failure);
    return {Outcome::writeFailed, {}};
  }
  return {Outcome::saved, {}};
}

void HotkeyBindingsStore::resetToDefaults() {
  const auto defaults = HotkeyBindings::defaults();
  if (const auto failure = save(defaults, std::nullopt, HotkeyBindings::encode(defaults)))
    throw std::runtime_error(*failure);
}

std::optional<std::string> HotkeyBindingsStore::save(const HotkeyBindingSet& set,
                                                     const std::optional<std::string>& undoKind,
                                                     const std::string& data) {
  if (file_) {
    if (keepsUnusableFile_) {
      if (auto failure = file_->moveAside()) return "the unusable file could not be kept aside: " + *failure;
      keepsUnusableFile_ = false;
    }
    if (auto failure = file_->replace(data)) return failure;
  }
  needsFirstWrite_ = false;
  bindings_ = set;
  isMirroring_ = true;
  homes_.mirrorHotkeys(HotkeyBindings::Legacy::mirroring(set, undoKind));
  isMirroring_ = false;
  didChange_.notify(bindings_);
  return std::nullopt;
}

}  // namespace zandurex
