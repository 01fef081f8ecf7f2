#include "Dictation/DictationController.h"

namespace zandurex {

// Every assignment of the state runs these effects, also when the value
// does not change: entering activity opens a new recognition session for
// the scheduler, leaving it closes the session.
void DictationController::setState(State state) {
  const State old = state_;
  state_ = state;
  const bool entersActivity = (state.kind() == State::Kind::warmingUp && old.kind() != State::Kind::warmingUp) ||
                              (state.kind() == State::Kind::recording && !old.isActive());
  if (entersActivity) {
    recognitionSessionID_ = newUuidString();
    enqueueRecognitionActivity(true);
  }
  if (!state.isActive()) enqueueRecognitionActivity(false);
  // The trigger wiring follows every change: a running action, a press to give back.
  synchronizeDictationTriggerSession();
}

}  // namespace zandurex
