#include "App/TriggerStack.h"

#include <chrono>

#include "concurrency/Clocks.h"
#include "input/PassiveShortcutRegistration.h"
#include "input/X11HotkeyHAL.h"
#include "input/X11KeyboardTap.h"
#include "journal/Diagnostics.h"
#include "triggers/PhysicalModifierFlags.h"
#include "triggers/TriggerKeyHeld.h"

namespace zandurex {

namespace {

using namespace std::chrono_literals;

void journal(std::string line) { Diagnostics::journal().log(std::move(line)); }

}  // namespace

std::uint64_t TriggerStack::currentModifierFlags() {
  const auto state = X11KeyboardTap::currentState();
  return PhysicalModifierFlags::flagsOf(state.heldModifiers, state.capsLockOn);
}

TriggerStack::TriggerStack(MainQueue& queue) : queue_(queue), grantWatcher_(queue, &journal) {}

TriggerStack::~TriggerStack() = default;

const std::shared_ptr<TriggerActionTable>& TriggerStack::triggerActions() {
  if (triggerActions_) return triggerActions_;
  center_ = std::make_unique<HotkeyCenter>(x11HotkeyHAL(queue_), HotkeyRefusalLog::shared(),
                                           PassiveShortcutRegistration::factory(queue_));
  triggerActions_ = TriggerActionTable::make({
      *center_,
      queue_,
      &Clocks::monotonicSeconds,
      // X11 has no secure keyboard input that could keep our taps blind.
      [] { return false; },
      [](const TriggerKeyID& key) { return triggerKeyHeld(key, currentModifierFlags()); },
      {},
      {},
  });
  return triggerActions_;
}

void TriggerStack::startGrantWatcher(std::function<bool()> isGranted, std::function<void()> onGranted) {
  grantWatcher_.start(2s, std::move(isGranted), std::move(onGranted));
}

void TriggerStack::registerAppHotkeys(HotkeyBindingsStore& bindings) {
  appHotkeys_.reset();
  appHotkeys_ = std::make_unique<AppHotkeys>(AppHotkeys::Parameters{
      bindings, triggerActions(), queue_, &currentModifierFlags, &journal,
      [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Clocks::bootSeconds()));
      },
      false});
  // The actions are registered together with the live-subtitles session
  // they follow; this build has none yet, so none is.
}

}  // namespace zandurex
