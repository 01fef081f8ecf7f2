#include "Dictation/DictationController.h"
#include "Dictation/DictationJournalText.h"
#include "Triggers/TriggerActionTable.h"

namespace zandurex {

namespace {

// A second press sooner than this after the first cancels instead of
// finishing: the user changed their mind.
constexpr double cancelPressSeconds = 0.4;

}  // namespace

void DictationController::handlePress(HotkeyCombo combo, DictationPressSource origin) {
  if (combo == HotkeyCombo::promptDictation) return;
  switch (state_.kind()) {
    case State::Kind::idle:
      beginRecording(combo);
      if (origin == DictationPressSource::menu) {
        session_.source = DictationPressSource::menu;
        resolvePressMode(DictationPressMode::secretary);
      }
      return;
    case State::Kind::warmingUp:
      endLiveDraft("стоп");
      requestStopDuringWarmUp();
      return;
    case State::Kind::recording:
      // A plain press stops any session; another kind only its own.
      if (combo != state_.combo() && combo != HotkeyCombo::optionSpace) return;
      if (dependencies_.now() - warmUpStartedAt_ < cancelPressSeconds) {
        cancelRecording();
        return;
      }
      endLiveDraft("стоп");
      moveToFinishing();
      return;
    case State::Kind::finishing:
      return;
  }
}

void DictationController::beginHotkeyPress(HotkeyCombo combo, double now) {
  holdPress_.reset();
  const bool wasIdle = state_.kind() == State::Kind::idle;
  handlePress(combo, DictationPressSource::hotkey);
  if (wasIdle && state_.kind() == State::Kind::warmingUp) holdPress_ = HoldPress{combo, now};
}

void DictationController::handleSecretaryKey(HotkeyCombo combo, std::optional<double> now) {
  holdPress_.reset();
  const bool wasIdle = state_.kind() == State::Kind::idle;
  handlePress(combo, DictationPressSource::hotkey);
  if (!wasIdle || state_.kind() != State::Kind::warmingUp) return;
  if (now) warmUpStartedAt_ = *now;
  resolvePressMode(DictationPressMode::secretary);
}

void DictationController::releaseHeldKey(HotkeyCombo combo) {
  if (!session_.stopsOnRelease || !holdPress_ || holdPress_->combo != combo) return;
  const double pressedAt = holdPress_->at;
  holdPress_.reset();
  dependencies_.dictationTriggers->press.reset();
  endLiveDraft("стоп");
  cancelHoldPoll();
  if (!state_.isActive()) return;
  journal("надиктовка: клавишу держали " + journalNumber("%.1f", dependencies_.now() - pressedAt) +
          " с — стоп отпусканием");
  handlePress(combo, DictationPressSource::hotkey);
}

void DictationController::stopHoldToTalk() {
  endLiveDraft("стоп");
  cancelHoldPoll();
  holdPress_.reset();
  dependencies_.dictationTriggers->press.reset();
  if (state_.kind() == State::Kind::warmingUp) {
    requestStopDuringWarmUp();
  } else if (state_.kind() == State::Kind::recording) {
    moveToFinishing();
  }
}

void DictationController::handleCross() {
  if (session_.pressMode == DictationPressMode::secretary) {
    if (state_.kind() == State::Kind::recording) {
      endLiveDraft("стоп");
      moveToFinishing();
      return;
    }
    if (state_.kind() == State::Kind::finishing) return;
  }
  cancelRecording();
}

void DictationController::requestStopDuringWarmUp() {
  if (stopRequestedDuringWarmUp_) return;
  stopRequestedDuringWarmUp_ = true;
  journal("надиктовка: стоп нажат до начала записи — остановлю, как только она пойдёт");
}

void DictationController::resolvePressMode(DictationPressMode mode) {
  if (!state_.isActive() || session_.pressMode != DictationPressMode::undecided ||
      mode == DictationPressMode::undecided) {
    return;
  }
  session_.pressMode = mode;
  synchronizeDictationTriggerSession();
  journal("надиктовка: способ — " + std::string(rawValue(mode)));
  auto waiters = std::move(session_.modeWaiters);
  session_.modeWaiters.clear();
  for (auto& waiter : waiters) waiter(mode);
  if (mode == DictationPressMode::secretary) {
    // Hands-free: Escape no longer cancels, and the audio is not kept for a report.
    unregisterEscape();
    dependencies_.lastDictation->dropSession();
    return;
  }
  if (session_.stopsOnRelease) {
    startHoldPoll();
  } else {
    unregisterEscape();
  }
}

// Every stop into finishing: the hold poll ends and the finishing runs as
// a task of its own on the main thread.
void DictationController::moveToFinishing() {
  cancelHoldPoll();
  setState(State::finishing());
  finishingStartedAt_ = dependencies_.now();
  finishingTask_.emplace();
  onMain([this, combo = sessionCombo_] { finishRecording(combo); });
}

}  // namespace zandurex
