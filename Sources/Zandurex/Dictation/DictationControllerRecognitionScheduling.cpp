#include "Dictation/DictationController.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

// The scheduler answers at once, so telling it in call order keeps the
// notices in the order of the state changes, each tagged with the session
// current at the call.
void DictationController::enqueueRecognitionActivity(bool active) {
  dependencies_.recognitionScheduler.setDictationActive(recognitionSessionID_, active);
}

}  // namespace zandurex
