#include "onnx/SherpaRecognizer.h"

#include "models/ModelLoadCheck.h"
#include "onnx/SherpaRecognizerError.h"
#include "recognition/AudioFileReader.h"

namespace zandurex {

SherpaRecognizer::SherpaRecognizer(const std::filesystem::path& modelDirectory, int threads,
                                   const SherpaDecoding& decoding, const std::string& language,
                                   const ModelLoadCheck* check)
    : SherpaRecognizer(SherpaModelFiles::inDirectory(modelDirectory), threads, decoding, language, check) {}

SherpaRecognizer::SherpaRecognizer(const SherpaModelFiles& files, int threads, const SherpaDecoding& decoding,
                                   const std::string& language, const ModelLoadCheck* check) {
  if (check != nullptr) check->verify(ModelLoadRequest::forRecognizer(files, threads, decoding, language));
  engine_ = SherpaEngine::open(files, threads, decoding, language);
  if (!engine_) throw SherpaRecognizerError::recognizerNotCreated();
}

RecognizedAudio SherpaRecognizer::recognize(std::span<const float> samples) const {
  return engine_->recognize(samples);
}

RecognizedAudio SherpaRecognizer::transcribeFile(const std::filesystem::path& file) const {
  const std::vector<float> samples = AudioFileReader::readSamples(file);
  return recognize(samples);
}

RecognizedAudio SherpaRecognizer::transcribeSamples(std::span<const float> samples) const {
  return recognize(samples);
}

std::string SherpaRecognizer::decode(std::span<const float> samples) const { return recognize(samples).text; }

}  // namespace zandurex
