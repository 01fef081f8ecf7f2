#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "App/AppLegacyHotkeyHomes.h"
#include "hotkeys/HotkeyBindingsStore.h"
#include "hotkeys/KeyboardAccessibility.h"
#include "hotkeys/SystemShortcutOverrides.h"
#include "settings/AppearanceStore.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The application hotkeys: the desktop shortcuts the application switched off
// and the user's bindings. Built first thing at launch, so that shortcuts a
// crashed run left off come back before anything else; the bindings store is
// installed later, once the preferences store exists. Main thread.
class HotkeyStack {
 public:
  HotkeyStack(std::unique_ptr<SystemShortcutSource> shortcuts, std::unique_ptr<KeyboardAccessibility> accessibility,
              UserDefaults& defaults);

  // Loads the bindings from `folder` (else the older settings, else the
  // defaults) and keeps the desktop's shortcuts in line with them from now on.
  void installBindings(const std::filesystem::path& folder, AppearanceStore& appearance);

  // Null until the bindings are installed.
  HotkeyBindingsStore* bindings() { return bindings_.get(); }

  // The combinations the application claims now: the dictation triggers, the
  // send key and the bound application hotkeys. Empty before installation.
  std::vector<KeyCombo> systemShortcutCombos() const;
  void syncSystemShortcuts() { overrides_.sync(systemShortcutCombos()); }

  // At quit: every desktop shortcut the application switched off comes back.
  void restoreSystemShortcuts() { overrides_.restoreAll(); }

 private:
  std::unique_ptr<KeyboardAccessibility> accessibility_;
  SystemShortcutOverrides overrides_;
  AppearanceStore* appearance_ = nullptr;
  std::unique_ptr<AppLegacyHotkeyHomes> homes_;
  std::unique_ptr<HotkeyBindingsStore> bindings_;  // after the homes it mirrors into
  ObserverToken bindingsObservation_;
};

}  // namespace zandurex
