#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Triggers/AccessibilityGrantWatcher.h"
#include "Triggers/AppHotkeys.h"
#include "Triggers/TriggerActionTable.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

// The trigger runtime of the application: the hotkey center over the X11 hot
// keys, the trigger action table with its hub, the accessibility grant
// watcher and the application hotkeys. Main thread.
class TriggerStack {
 public:
  explicit TriggerStack(MainQueue& queue);
  ~TriggerStack();

  // The physical modifier flags held now.
  static std::uint64_t currentModifierFlags();

  // Made on first use.
  const std::shared_ptr<TriggerActionTable>& triggerActions();

  // Polls every 2 s whether the keyboard taps may run; each grant calls `onGranted`.
  void startGrantWatcher(std::function<bool()> isGranted, std::function<void()> onGranted);

  // A fresh set of application hotkeys over the user's bindings.
  void registerAppHotkeys(HotkeyBindingsStore& bindings);
  void clearAppHotkeys() { appHotkeys_.reset(); }

 private:
  MainQueue& queue_;
  std::unique_ptr<HotkeyCenter> center_;
  std::shared_ptr<TriggerActionTable> triggerActions_;
  AccessibilityGrantWatcher grantWatcher_;
  std::unique_ptr<AppHotkeys> appHotkeys_;
};

}  // namespace zandurex
