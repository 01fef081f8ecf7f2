#include "hotkeys/SystemShortcutOverrides.h"

#include <algorithm>

namespace zandurex {

SystemShortcutOverrides::SystemShortcutOverrides(std::unique_ptr<SystemShortcutSource> source, UserDefaults& defaults)
    : source_(std::move(source)), defaults_(defaults), consented_(storedIds(consentedKey)) {}

std::set<std::int64_t> SystemShortcutOverrides::storedIds(const char* key) const {
  std::set<std::int64_t> ids;
  const auto value = defaults_.value(key);
  const auto elements = value ? value->array() : std::nullopt;
  if (!elements) return ids;
  for (const auto& element : *elements) {
    const auto id = element.integer();
    if (!id) return {};
    // Ids outside 32 bits can only come from a hand-edited file.
    if (*id >= INT32_MIN && *id <= INT32_MAX) ids.insert(*id);
  }
  return ids;
}

void SystemShortcutOverrides::storeIds(const char* key, const std::set<std::int64_t>& ids) {
  defaults_.setValue(key, JSONValue::Array(ids.begin(), ids.end()));
}

void SystemShortcutOverrides::writeSwitchedOff() {
  std::set<std::int64_t> off = overridden_;
  off.insert(suspended_.begin(), suspended_.end());
  if (off.empty())
    defaults_.removeValue(disabledKey);
  else
    storeIds(disabledKey, off);
}

std::vector<SystemShortcut> SystemShortcutOverrides::effectiveShortcuts() const {
  auto shortcuts = source_->shortcuts();
  for (auto& shortcut : shortcuts)
    if (overridden_.contains(shortcut.id) || suspended_.contains(shortcut.id)) shortcut.isEnabled = true;
  return shortcuts;
}

void SystemShortcutOverrides::sync(const std::vector<KeyCombo>& inUse) {
  const auto effective = effectiveShortcuts();
  std::set<std::int64_t> stillConsented;
  for (const auto& combo : inUse)
    for (const auto& shortcut : SystemShortcut::conflicts(combo, effective))
      if (consented_.contains(shortcut.id)) stillConsented.insert(shortcut.id);
  if (stillConsented != consented_) {
    consented_ = stillConsented;
    storeIds(consentedKey, consented_);
  }
  for (const auto id : overridden_)
    if (!stillConsented.contains(id)) source_->setEnabled(id, true);
  std::erase_if(overridden_, [&](std::int64_t id) { return !stillConsented.contains(id); });
  for (const auto id : stillConsented) {
    if (overridden_.contains(id)) continue;
    source_->setEnabled(id, false);
    suspended_.erase(id);
    overridden_.insert(id);
  }
  writeSwitchedOff();
}

void SystemShortcutOverrides::consent(const std::vector<SystemShortcut>& shortcuts) {
  for (const auto& shortcut : shortcuts) consented_.insert(shortcut.id);
  storeIds(consentedKey, consented_);
}

void SystemShortcutOverrides::suspendForRecording() {
  if (!suspended_.empty()) return;
  for (const auto& shortcut : source_->shortcuts()) {
    if (!shortcut.isEnabled) continue;
    source_->setEnabled(shortcut.id, false);
    suspended_.insert(shortcut.id);
  }
  writeSwitchedOff();
}

void SystemShortcutOverrides::resumeAfterRecording() {
  if (suspended_.empty()) return;
  for (const auto id : suspended_) source_->setEnabled(id, true);
  suspended_.clear();
  writeSwitchedOff();
}

void SystemShortcutOverrides::restoreLeftovers() {
  for (const auto id : storedIds(disabledKey)) source_->setEnabled(id, true);
  defaults_.removeValue(disabledKey);
}

void SystemShortcutOverrides::restoreAll() {
  for (const auto id : overridden_) source_->setEnabled(id, true);
  for (const auto id : suspended_) source_->setEnabled(id, true);
  overridden_.clear();
  suspended_.clear();
  writeSwitchedOff();
}

}  // namespace zandurex
