#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "concurrency/KolviMutex.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"
#include "input/X11KeyboardTap.h"

namespace zandurex {

// Watches the keyboard for one combination that cannot be grabbed (modifiers
// only) and reports its press and release on the main queue, leaving every
// key to the focused application. A modifier-only combination is down from
// the modifier event that completes it until the modifiers change; one with
// a key from the key's first press until its release or a modifier change.
// Our own posted keys neither press nor release it; nothing is reported while
// a shortcut is being recorded.
class PassiveShortcutRegistration final : public HotkeyCenter::PassiveRegistration {
 public:
  // Throws SystemFailure::notAvailable for a combination with fn (no fn key
  // reaches this desktop) and when the keyboard tap cannot start. The queue
  // must outlive the registration.
  PassiveShortcutRegistration(const KeyCombo& combo, MainQueue& queue, std::function<void()> action,
                              std::function<void()> onRelease);
  ~PassiveShortcutRegistration() override;

  // Puts the combination up without reporting it; suspended, events change nothing.
  void setSuspended(bool suspended) override;

  // The hotkey center's factory of these registrations.
  static HotkeyCenter::PassiveFactory factory(MainQueue& queue);

 private:
  struct PressState {
    bool pressed = false;
    bool suspended = false;
    std::uint64_t revision = 0;  // raised by every reset; older deliveries are dropped
  };
  struct Shared {
    Shared(KeyCombo combo, std::function<void()> action, std::function<void()> onRelease)
        : combo(combo), action(std::move(action)), onRelease(std::move(onRelease)) {}
    KeyCombo combo;
    std::function<void()> action;
    std::function<void()> onRelease;
    KolviMutex<PressState> state;
  };

  static std::optional<bool> transition(PressState& state, const KeyCombo& combo, const KeyboardTapEvent& event);

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<X11KeyboardTap> tap_;
};

}  // namespace zandurex
