#pragma once
// A loaded sherpa-onnx offline recogniser of a Whisper model: always
// transcribes (never translates), infers the language, decodes greedily.
// Immutable once built; calls block their thread and are not serialised.
#include <memory>
#include <span>

#include "onnx/WhisperModelFiles.h"
#include "recognition/RecognizedAudio.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex {

class WhisperEngine {
 public:
  // None when the library creates no recogniser; the files are not checked
  // beforehand.
  static std::shared_ptr<const WhisperEngine> open(const WhisperModelFiles& files, int threads);

  // See recognizeOffline.
  RecognizedAudio recognize(std::span<const float> samples) const;

 private:
  explicit WhisperEngine(sherpa::OfflineRecognizerHandle handle);

  sherpa::OfflineRecognizerHandle handle_;
};

}  // namespace zandurex
