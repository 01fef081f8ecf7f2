#pragma once

#include "hotkeys/KeyboardAccessibility.h"
#include "hotkeys/LegacyHotkeyHomes.h"
#include "settings/AppearanceStore.h"

namespace zandurex {

// The places where older settings keep hotkey combinations of their own: the
// dictation settings (copy and report the last dictation), the start/stop
// combination and the hover settings. This build has no meeting or keyboard
// correction settings, so their combinations read empty and are not written.
// Main thread.
class AppLegacyHotkeyHomes final : public LegacyHotkeyHomes {
 public:
  AppLegacyHotkeyHomes(AppearanceStore& appearance, const KeyboardAccessibility& accessibility)
      : appearance_(appearance), accessibility_(accessibility) {}

  HotkeyBindings::Legacy legacyHotkeys() const override;
  // Read anew on every call, so each check sees the current keyboard settings.
  HotkeyBindings::ConflictInput hotkeyConflictInput() const override;
  void mirrorHotkeys(const HotkeyBindings::Legacy& legacy) override;

 private:
  AppearanceStore& appearance_;
  const KeyboardAccessibility& accessibility_;
};

}  // namespace zandurex
