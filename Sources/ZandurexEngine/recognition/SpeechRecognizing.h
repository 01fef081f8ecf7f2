#pragma once
// The interface of every one-shot engine: a whole recording in, a
// RecognizedAudio out. Calls block the calling thread for the whole
// recognition; run them on a worker, never on the main thread.
#include <filesystem>
#include <span>

#include "recognition/RecognizedAudio.h"

namespace zandurex {

class SpeechRecognizing {
 public:
  virtual ~SpeechRecognizing() = default;

  // Any audio file the reader opens; throws the reader's or the engine's error.
  virtual RecognizedAudio transcribeFile(const std::filesystem::path& file) const = 0;

  // 16 kHz mono float samples. By default they go through a temporary WAV
  // file "recognize-<UUID>.wav" in the temporary folder, which is removed
  // whatever happens; failures pass on unchanged.
  virtual RecognizedAudio transcribeSamples(std::span<const float> samples) const;
};

}  // namespace zandurex
