#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "hotkeys/SystemShortcutSource.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// Which desktop shortcuts the user let the application override, and which
// the application has switched off: for combinations in use, and for the
// length of a key recording. What is off because of the application is kept
// under "systemShortcuts.disabledByZandurex" so a later launch can switch it
// back on after a crash. Main thread only.
class SystemShortcutOverrides {
 public:
  static constexpr const char* consentedKey = "systemShortcuts.consentedIDs";
  static constexpr const char* disabledKey = "systemShortcuts.disabledByZandurex";

  SystemShortcutOverrides(std::unique_ptr<SystemShortcutSource> source, UserDefaults& defaults);

  // The source's list, with what the application switched off counted as
  // enabled: it still occupies its combination.
  std::vector<SystemShortcut> effectiveShortcuts() const;
  void sync(const std::vector<KeyCombo>& inUse);
  void consent(const std::vector<SystemShortcut>& shortcuts);
  void suspendForRecording();
  void resumeAfterRecording();
  // Switches on what an earlier run left off; first thing at launch.
  void restoreLeftovers();
  // Switches on everything switched off; consents stay.
  void restoreAll();

  const std::set<std::int64_t>& consented() const { return consented_; }

 private:
  std::set<std::int64_t> storedIds(const char* key) const;
  void storeIds(const char* key, const std::set<std::int64_t>& ids);
  void writeSwitchedOff();

  std::unique_ptr<SystemShortcutSource> source_;
  UserDefaults& defaults_;
  std::set<std::int64_t> consented_;
  std::set<std::int64_t> overridden_;
  std::set<std::int64_t> suspended_;
};

}  // namespace zandurex
