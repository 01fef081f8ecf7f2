#include "Dictation/DictationRecognizer.h"

#include "shared/SharedRecognizer.h"

namespace zandurex {

// The shared load cannot be stopped by one caller: others may wait for it
// too, so a cancelled chunk is noticed once the load answers.
DictationRecognizer DictationRecognizer::live(SharedRecognizer& recognizer) {
  return {
      .prepare = [&recognizer](std::stop_token) { recognizer.prepare(); },
      .transcribe = [&recognizer](std::span<const float> samples) {
        return recognizer.transcribeSamples(samples, RecognitionPurpose::final);
      },
      .lastVocabularyDecision = [&recognizer] { return recognizer.lastVocabularyDecision(); },
  };
}

}  // namespace zandurex
