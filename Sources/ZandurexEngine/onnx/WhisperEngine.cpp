#include "onnx/WhisperEngine.h"

#include <cstring>

#include "onnx/OfflineRecognition.h"

namespace zandurex {

WhisperEngine::WhisperEngine(sherpa::OfflineRecognizerHandle handle) : handle_(std::move(handle)) {}

std::shared_ptr<const WhisperEngine> WhisperEngine::open(const WhisperModelFiles& files, int threads) {
  SherpaOnnxOfflineRecognizerConfig config;
  std::memset(&config, 0, sizeof config);
  config.feat_config.sample_rate = kRecognitionSampleRate;
  config.feat_config.feature_dim = 80;
  config.model_config.whisper.encoder = files.encoder.c_str();
  config.model_config.whisper.decoder = files.decoder.c_str();
  // Empty, not null: a multilingual model then finds the language itself.
  config.model_config.whisper.language = "";
  config.model_config.whisper.task = "transcribe";
  config.model_config.tokens = files.tokens.c_str();
  config.model_config.num_threads = threads;
  config.model_config.provider = "cpu";
  config.decoding_method = "greedy_search";
  sherpa::OfflineRecognizerHandle handle(SherpaOnnxCreateOfflineRecognizer(&config));
  if (!handle) return nullptr;
  return std::shared_ptr<const WhisperEngine>(new WhisperEngine(std::move(handle)));
}

RecognizedAudio WhisperEngine::recognize(std::span<const float> samples) const {
  return recognizeOffline(handle_.get(), samples);
}

}  // namespace zandurex
