#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "audio/MicrophoneWait.h"
#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

void DictationController::cancelRecording() {
  enqueueRecognitionActivity(false);
  endLiveDraft("отмена");
  if (state_.kind() == State::Kind::finishing) {
    if (finishingTask_) finishingTask_->request_stop();
    return;
  }
  abandonSessionTasks();
  unregisterEscape();
  hideAllPanels();
  dependencies_.recordingCapture.stopNow();
  dependencies_.lastDictation->dropSession();
  const bool nothingQueued = pendingRecognitions_.empty();
  dropRecognitions();
  const State old = state_;
  setState(State::idle());
  if (old.kind() != State::Kind::recording) {
    journal("надиктовка: отменено до начала записи");
  } else if (nothingQueued) {
    journal("надиктовка: отменено, речи в записи не было");
  } else {
    journal("надиктовка: отменено, текст не вставлен");
    reportFailure(DictationFailureReason::cancelled);
    addCancelledRecord();
  }
  resetSession();
}

void DictationController::abandonSessionTasks() {
  ++generation_;
  stopRequestedDuringWarmUp_ = false;
  if (warmUpTask_) warmUpTask_->request_stop();
  warmUpTask_.reset();
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
}

void DictationController::dropRecognitions() {
  for (const auto& task : pendingRecognitions_) cancelChunkTask(task);
  pendingRecognitions_.clear();
  recognitionChain_.reset();
  pieces_.clear();
}

void DictationController::showIndicator(HotkeyCombo combo) {
  const bool translated = combo == HotkeyCombo::optionCtrlSpace;
  sessionIndicator().showWhenListening(translated ? "hud.listeningTranslated" : "hud.listening",
                                       sessionMode(combo), MicrophoneWait::patience);
}

}  // namespace zandurex
