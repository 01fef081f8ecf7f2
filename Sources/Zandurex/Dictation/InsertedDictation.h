#pragma once

#include <optional>
#include <string>

#include "Dictation/DictationTailOutcome.h"
#include "dictation/DictationActions.h"
#include "history/LastDictation.h"

namespace zandurex {

// One finished dictation as finishing hands it to the after-paste
// bookkeeping. Instants are monotonic seconds; durations seconds.
struct InsertedDictation {
  HotkeyCombo combo = HotkeyCombo::optionSpace;
  std::string repaired;  // after the text rules, before translation or prompt
  std::optional<std::string> detectedLanguage;
  std::string textToPaste;
  std::optional<DictationTailOutcome::Translation> translatedResult;
  std::optional<std::string> promptModeAnswer;
  double latency = 0;
  double recordingStartedAt = 0;
  double finishingStartedAt = 0;
  double recognizeElapsed = 0;
  double translateElapsed = 0;
  double styleElapsed = 0;
  std::string preset = "none";
  std::optional<std::string> rememberedLanguage;
  bool timedOut = false;
  // The dictation with its audio, kept for a problem report.
  std::optional<LastDictation> reportable;
};

}  // namespace zandurex
