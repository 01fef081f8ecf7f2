#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "audio/MicrophoneWait.h"
#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

// The finishing road proper (drain, last chunk, whole-session pass, tail,
// insertion) replaces these bodies; until then a stop keeps what the chunks
// recognised and ends the session once they are done.
void DictationController::finishRecording(HotkeyCombo) {
  setState(State::finishing());
  unregisterEscape();
  sessionIndicator().showFinishing();
  whenRecognitionsEnd([this, g = generation_] {
    if (generation_ != g || state_.kind() != State::Kind::finishing) return;
    finishingTask_.reset();
    sessionIndicator().hide();
    setState(State::idle());
  });
}

void DictationController::cancelRecording() {
  enqueueRecognitionActivity(false);
  endLiveDraft("отмена");
  if (state_.kind() == State::Kind::finishing) {
    if (finishingTask_) finishingTask_->request_stop();
    return;
  }
  ++generation_;
  stopRequestedDuringWarmUp_ = false;
  if (warmUpTask_) warmUpTask_->request_stop();
  warmUpTask_.reset();
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
  unregisterEscape();
  if (indicator_) indicator_->hide();
  dependencies_.recordingCapture.stopNow();
  const bool nothingQueued = pendingRecognitions_.empty();
  for (const auto& task : pendingRecognitions_) cancelChunkTask(task);
  pendingRecognitions_.clear();
  recognitionChain_.reset();
  pieces_.clear();
  const State old = state_;
  setState(State::idle());
  if (old.kind() != State::Kind::recording) {
    journal("надиктовка: отменено до начала записи");
  } else if (nothingQueued) {
    journal("надиктовка: отменено, речи в записи не было");
  } else {
    journal("надиктовка: отменено, текст не вставлен");
  }
  resetSession();
}

void DictationController::showIndicator(HotkeyCombo combo) {
  const bool translated = combo == HotkeyCombo::optionCtrlSpace;
  sessionIndicator().showWhenListening(translated ? "hud.listeningTranslated" : "hud.listening",
                                       sessionMode(combo), MicrophoneWait::patience);
}

}  // namespace zandurex
