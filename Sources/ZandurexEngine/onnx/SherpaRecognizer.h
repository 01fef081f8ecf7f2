#pragma once
// The ONNX transducer engine: recognises a whole piece of 16 kHz mono audio
// in one blocking call through a loaded SherpaEngine. A value: copies share
// one engine, which lives until the last copy is gone; safe to pass between
// threads.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "onnx/OfflineRecognizing.h"
#include "onnx/SherpaDecoding.h"
#include "onnx/SherpaEngine.h"
#include "onnx/SherpaModelFiles.h"
#include "recognition/SpeechRecognizing.h"

namespace zandurex {

class ModelLoadCheck;

class SherpaRecognizer : public SpeechRecognizing, public OfflineRecognizing {
 public:
  // Finds the model files (their failure passes on), then opens the engine.
  // A folder that did not come through the installer's check is test-loaded
  // in a child process first (`check`); the installer's folders pass null.
  // Throws SherpaRecognizerError (recognizerNotCreated when no engine opens)
  // or the check's ModelCheckFailure.
  SherpaRecognizer(const std::filesystem::path& modelDirectory, int threads, const SherpaDecoding& decoding,
                   const std::string& language, const ModelLoadCheck* check = nullptr);
  SherpaRecognizer(const SherpaModelFiles& files, int threads, const SherpaDecoding& decoding,
                   const std::string& language, const ModelLoadCheck* check = nullptr);

  // Throws SherpaRecognizerError::recognizerNotCreated when the library gives
  // no stream; the engine stays ready for the next call.
  RecognizedAudio recognize(std::span<const float> samples) const;

  RecognizedAudio transcribeFile(const std::filesystem::path& file) const override;
  RecognizedAudio transcribeSamples(std::span<const float> samples) const override;
  std::string decode(std::span<const float> samples) const override;

 private:
  std::shared_ptr<const SherpaEngine> engine_;
};

}  // namespace zandurex
