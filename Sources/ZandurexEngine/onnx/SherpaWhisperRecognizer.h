#pragma once
// The Whisper engine: a second one-shot engine on sherpa-onnx beside the
// transducer engine, returning the same RecognizedAudio by the same word and
// segment rules. A value: copies share one WhisperEngine; safe to pass
// between threads.
#include <filesystem>
#include <memory>
#include <span>

#include "onnx/WhisperEngine.h"
#include "recognition/SpeechRecognizing.h"

namespace zandurex {

class ModelLoadCheck;

class SherpaWhisperRecognizer : public SpeechRecognizing {
 public:
  // Finds the files (their failure passes on); a caller's own folder is
  // test-loaded through `check` first. Throws SherpaRecognizerError
  // (recognizerNotCreated when the library opens no model) or the check's
  // ModelCheckFailure.
  SherpaWhisperRecognizer(const std::filesystem::path& modelDirectory, int threads,
                          const ModelLoadCheck* check = nullptr);

  RecognizedAudio recognize(std::span<const float> samples) const;

  RecognizedAudio transcribeFile(const std::filesystem::path& file) const override;
  RecognizedAudio transcribeSamples(std::span<const float> samples) const override;

 private:
  std::shared_ptr<const WhisperEngine> engine_;
};

}  // namespace zandurex
