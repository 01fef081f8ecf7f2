#include "hotkeys/StoredHotkeyBinding.h"

#include <algorithm>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/HotkeyBindingsViewModel.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

std::optional<TriggerSettings> triggersOf(const HotkeyBindings::ConflictInput& input) {
  if (!input.triggers) return std::nullopt;
  try {
    return TriggerSettings::decoded(*input.triggers);
  } catch (const TriggerKeyID::DecodeError&) {
    return std::nullopt;
  }
}

// Replaces the first placeholder only, so the key text may itself hold one.
std::string withArguments(std::string format, const std::string& key, const std::optional<std::int64_t>& ms) {
  format = formatted(format, key);
  if (!ms) return format;
  for (const char* placeholder : {"%lld", "%ld", "%d"})
    if (const auto at = format.find(placeholder); at != std::string::npos)
      return format.replace(at, std::char_traits<char>::length(placeholder), std::to_string(*ms));
  return format;
}

bool isDoubleTapKind(const std::optional<std::string>& kind) {
  return kind == "doubleShift" || kind == "doubleCommand" || kind == "doubleOption";
}

}  // namespace

std::string hotkeyRowSummary(const TriggerRow& row) {
  if (!row.key) return L("settings.dictation.trigger.summary.none");
  const auto key = HotkeyBindingLabel::keyText(*row.key);
  switch (row.gesture) {
    case TriggerGesture::tap:
      return withArguments(L("settings.dictation.trigger.summary.tap"), key, std::nullopt);
    case TriggerGesture::tapHold:
      return withArguments(L("settings.dictation.trigger.summary.tapHold"), key, std::nullopt);
    case TriggerGesture::hold:
      if (row.ms > 0) return withArguments(L("settings.dictation.trigger.summary.hold"), key, row.ms);
      return withArguments(L("settings.dictation.trigger.summary.hold0"), key, std::nullopt);
  }
  return key;
}

StoredHotkeyBinding::StoredHotkeyBinding(HotkeyBindingsStore& store, HotkeyAction action,
                                         std::optional<std::string> undo)
    : store_(store), action_(action), id_(rawValue(action)), undo_(std::move(undo)) {}

std::optional<TriggerRow> StoredHotkeyBinding::storedRow() const {
  const auto found = store_.bindings().find(id_);
  if (found == store_.bindings().end()) return std::nullopt;
  return found->second;
}

std::optional<StoredHotkeyBinding::View> StoredHotkeyBinding::view() const {
  const auto row = storedRow();
  if (!row) return std::nullopt;
  const auto input = store_.conflictInput();
  const auto triggers = triggersOf(input);
  View view;
  view.row = *row;
  if (writeFailed_) {
    view.messages = {L("settings.hotkey.binding.writeFailed")};
  } else {
    const auto conflicts = rejected_.empty() ? HotkeyBindings::conflicts(input, id_) : rejected_;
    for (const auto& conflict : conflicts) {
      auto text = HotkeyBindingsViewModel::conflictText(conflict);
      if (std::find(view.messages.begin(), view.messages.end(), text) == view.messages.end())
        view.messages.push_back(std::move(text));
    }
  }
  if (isDoubleTapKind(undo_)) {
    view.doubleTapLabelKey = "autoKeyboard.undo." + *undo_;
    return view;
  }
  const auto choices = HotkeyBindings::choices(triggers ? std::optional(triggers->tapGapMs) : std::nullopt);
  const HotkeyBindingsViewModel model(choices);
  const auto rows = HotkeyBindingsViewModel::rows(store_.bindings(), triggers, input.context.undoKind);
  view.gestures = choices.gestures;
  view.timeRange = choices.row;
  view.timeStep = choices.step;
  view.showsTime = HotkeyBindingsViewModel::showsTime(*row, rows);
  view.showsImmediate = row->gesture == TriggerGesture::hold;
  view.tapDelayCaption = model.tapDelayCaption(*row, rows);
  return view;
}

void StoredHotkeyBinding::write(const TriggerRow& row) {
  const auto current = storedRow().value_or(row);
  const auto prepared = HotkeyBindingsViewModel::preparingEdit(row, current, action_);
  // A recorded key always makes the undo a key binding.
  handle(undo_ ? store_.setKeyboardUndo(prepared, "combo") : store_.set(prepared, id_));
}

void StoredHotkeyBinding::applyDoubleTap(const std::string& kind) {
  const auto row = storedRow();
  if (!row) return;
  handle(store_.setKeyboardUndo({std::nullopt, row->gesture, row->ms}, kind));
}

void StoredHotkeyBinding::handle(const HotkeyBindingsStore::EditResult& result) {
  rejected_.clear();
  writeFailed_ = false;
  switch (result.outcome) {
    case HotkeyBindingsStore::Outcome::saved:
      break;
    case HotkeyBindingsStore::Outcome::unknownAction:
    case HotkeyBindingsStore::Outcome::writeFailed:
      writeFailed_ = true;
      break;
    case HotkeyBindingsStore::Outcome::conflict:
      rejected_ = result.conflicts;
      break;
  }
}

}  // namespace zandurex
