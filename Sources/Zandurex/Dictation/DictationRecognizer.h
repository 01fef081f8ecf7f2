#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stop_token>

#include "recognition/RecognizedAudio.h"
#include "shared/VocabularyDecision.h"

namespace zandurex {

class SharedRecognizer;

// What dictation asks of the shared speech recogniser, as a record of
// operations so that tests can stand in for the model. Every operation
// blocks (loads take seconds, decodes as long as the audio): call them off
// the main thread.
struct DictationRecognizer {
  // Loads the model; throws CancellationError when the token stops it, the
  // load's errors otherwise.
  std::function<void(std::stop_token)> prepare;
  // A final recognition of 16 kHz mono samples; throws the engine's errors.
  std::function<RecognizedAudio(std::span<const float>)> transcribe;
  std::function<std::optional<VocabularyDecision>()> lastVocabularyDecision;

  static DictationRecognizer live(SharedRecognizer& recognizer);
};

}  // namespace zandurex
