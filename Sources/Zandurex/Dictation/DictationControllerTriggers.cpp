#include "Dictation/DictationController.h"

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

void DictationController::stopHoldToTalk() {
  endLiveDraft("стоп");
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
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
  session_.pressMode = mode;
  auto waiters = std::move(session_.modeWaiters);
  session_.modeWaiters.clear();
  for (auto& waiter : waiters) waiter(mode);
}

// Every stop into finishing: the hold poll ends and the finishing runs as
// a task of its own on the main thread.
void DictationController::moveToFinishing() {
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
  setState(State::finishing());
  finishingStartedAt_ = dependencies_.now();
  finishingTask_.emplace();
  onMain([this, combo = sessionCombo_] { finishRecording(combo); });
}

}  // namespace zandurex
