#include <chrono>
#include <cmath>

#include "Dictation/DictationController.h"
#include "Triggers/TriggerActionTable.h"
#include "concurrency/MainQueue.h"

namespace zandurex {

// The key taps can miss a release; while a held session waits for one, the
// real modifier state is sampled so that a lost release still ends it.

std::optional<bool> DictationController::isComboModifierHeld(HotkeyCombo combo) const {
  const auto key = session_.heldKey ? session_.heldKey : keyCombo(combo);
  if (!key || !dependencies_.modifiersHeld) return std::nullopt;
  constexpr std::int64_t watched = HoverModifiers::command | HoverModifiers::option | HoverModifiers::control |
                                   HoverModifiers::shift | HoverModifiers::function;
  const HoverModifiers mask{key->modifiers.rawValue & watched};
  if (mask.rawValue == 0) return std::nullopt;
  return dependencies_.modifiersHeld(mask);
}

void DictationController::cancelHoldPoll() {
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
}

void DictationController::startHoldPoll() {
  if (!session_.stopsOnRelease || session_.pollTask || !state_.isActive()) return;
  if (!isComboModifierHeld(*state_.combo())) return;
  session_.pollStartedAt = dependencies_.now();
  session_.pollTask.emplace();
  recordPollSample();
  if (session_.pollTask) scheduleHoldPollSample(generation_);
}

void DictationController::scheduleHoldPollSample(std::int64_t generation) {
  const auto interval = std::chrono::milliseconds(std::lround(DictationPress::pollInterval() * 1000));
  dependencies_.mainQueue.after(interval, [this, alive = std::weak_ptr(lifetime_), generation,
                                           stop = session_.pollTask->get_token()] {
    if (!alive.lock() || stop.stop_requested() || generation != generation_) return;
    recordPollSample();
    if (session_.pollTask && !stop.stop_requested()) scheduleHoldPollSample(generation);
  });
}

void DictationController::recordPollSample() {
  const auto held = session_.stopsOnRelease && state_.isActive() ? isComboModifierHeld(*state_.combo())
                                                                  : std::nullopt;
  if (!held) {
    cancelHoldPoll();
    return;
  }
  session_.pollSamples.push_back(*held);
  const double elapsed = session_.pollStartedAt ? dependencies_.now() - *session_.pollStartedAt : 0;
  switch (DictationPress::judge(session_.pollSamples, elapsed)) {
    case HoldPollVerdict::held:
      return;
    case HoldPollVerdict::released:
      journal("надиктовка: отпускание потерялось — стоп по опросу");
      // The gesture machine would otherwise wait for a release that never comes.
      if (const auto& press = dependencies_.dictationTriggers->press; press && dependencies_.triggerActions) {
        dependencies_.triggerActions->hub().noteReleased(press->key, std::nullopt);
      }
      stopHoldToTalk();
      return;
    case HoldPollVerdict::pollBroken:
      journal("надиктовка: опрос модификатора не видит клавишу — выключен до конца сеанса");
      cancelHoldPoll();
      return;
  }
}

}  // namespace zandurex
