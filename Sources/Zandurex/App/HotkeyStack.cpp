#include "App/HotkeyStack.h"

#include "files/LocalDocumentFile.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerSettings.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

// Hover hold needs the hover controller and the keyboard-correction undo its
// stack; neither is built here, so neither claims a combination.
bool claimsCombination(const GestureActionID& action) { 
  return action.rawValue() != "hoverHold" && action.rawValue() != "keyboardUndo";
}

void appendCombo(std::vector<KeyCombo>& combos, const TriggerKeyID& key) {
  const KeyCombo combo = KeyComboText::shortcutCombo(key);
  if (combo.keyCode || combo.modifiers != HoverModifiers{}) combos.push_back(combo);
}

}  // namespace

HotkeyStack::HotkeyStack(std::unique_ptr<SystemShortcutSource> shortcuts,
                         std::unique_ptr<KeyboardAccessibility> accessibility, UserDefaults& defaults)
    : accessibility_(std::move(accessibility)), overrides_(std::move(shortcuts), defaults) {
  overrides_.restoreLeftovers();
}

void HotkeyStack::installBindings(const std::filesystem::path& folder, AppearanceStore& appearance) {
  appearance_ = &appearance;
  homes_ = std::make_unique<AppLegacyHotkeyHomes>(appearance, *accessibility_);
  bindings_ = std::make_unique<HotkeyBindingsStore>(
      std::make_unique<LocalDocumentFile>(folder / HotkeyBindingsStore::fileName), *homes_);
  bindingsObservation_ = bindings_->observeChanges([this](const HotkeyBindingSet&) { syncSystemShortcuts(); });
  syncSystemShortcuts();
}

std::vector<KeyCombo> HotkeyStack::systemShortcutCombos() const {
  std::vector<KeyCombo> combos;
  if (!appearance_ || !bindings_) return combos;
  if (const auto triggers = appearance_->dictationSettings().record().member("triggers")) {
    try {
      const TriggerSettings settings = TriggerSettings::decoded(*triggers);
      for (const auto& [method, row] : settings.rows)
        if (row.key) appendCombo(combos, *row.key);
      if (settings.send) appendCombo(combos, settings.send->key);
    } catch (const std::exception& error) {
      SystemLog::write("hotkeys", LogLevel::error,
                       std::string("триггеры диктовки не прочитались: ") + error.what());
    }
  }
  for (const auto& [action, row] : bindings_->bindings())
    if (row.key && claimsCombination(action)) appendCombo(combos, *row.key);
  return combos;
}

}  // namespace zandurex
