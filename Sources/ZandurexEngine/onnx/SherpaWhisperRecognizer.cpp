#include "onnx/SherpaWhisperRecognizer.h"

#include "models/ModelLoadCheck.h"
#include "onnx/SherpaRecognizerError.h"
#include "recognition/AudioFileReader.h"

namespace zandurex {

SherpaWhisperRecognizer::SherpaWhisperRecognizer(const std::filesystem::path& modelDirectory, int threads,
                                                 const ModelLoadCheck* check) {
  const WhisperModelFiles files = WhisperModelFiles::inDirectory(modelDirectory);
  if (check != nullptr) check->verify(ModelLoadRequest::forWhisper(files, threads));
  engine_ = WhisperEngine::open(files, threads);
  if (!engine_) throw SherpaRecognizerError::recognizerNotCreated();
}

RecognizedAudio SherpaWhisperRecognizer::recognize(std::span<const float> samples) const {
  return engine_->recognize(samples);
}

RecognizedAudio SherpaWhisperRecognizer::transcribeFile(const std::filesystem::path& file) const {
  const std::vector<float> samples = AudioFileReader::readSamples(file);
  return recognize(samples);
}

RecognizedAudio SherpaWhisperRecognizer::transcribeSamples(std::span<const float> samples) const {
  return recognize(samples);
}

}  // namespace zandurex
