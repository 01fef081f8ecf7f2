#include "Dictation/DictationController.h"
#include "Triggers/TriggerActionTable.h"
#include "diagnostics/SystemEventSource.h"

namespace zandurex {

void DictationController::observeSleepAndLock() {
  if (!dependencies_.systemEvents) return;
  dependencies_.systemEvents->start([this, alive = std::weak_ptr(lifetime_)](const SystemEventNotice& notice) {
    if (!alive.lock()) return;
    switch (notice.event) {
      case SystemEvent::willSleep:
      case SystemEvent::screenLocked:
        stopHoldToTalkBeforeSleep();
        return;
      case SystemEvent::didWake:
        // Key grabs may not survive the sleep.
        configureDictationTriggerInput(dependencies_.settings().clamped());
        return;
      default:
        return;
    }
  });
}

// Nobody releases a key held into sleep or behind the lock screen. Hands-free
// and tapped sessions keep recording.
void DictationController::stopHoldToTalkBeforeSleep() {
  if (dependencies_.triggerActions) dependencies_.triggerActions->hub().reset(TriggerResetReason::tapDisabled);
  if (!session_.stopsOnRelease || !state_.isActive()) return;
  journal("надиктовка: сон/блокировка — стоп push to talk");
  stopHoldToTalk();
}

}  // namespace zandurex
