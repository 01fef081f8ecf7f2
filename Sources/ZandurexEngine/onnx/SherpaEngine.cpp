#include "onnx/SherpaEngine.h"

#include <cstring>

#include "models/ONNXFileCheck.h"
#include "onnx/OfflineRecognition.h"

namespace zandurex {
namespace {

constexpr int32_t kFeatureDim = 80;
constexpr int32_t kHotwordsBeam = 4;

std::vector<std::string> modelFilesOf(const SherpaModelKind& kind) {
  if (const auto* transducer = std::get_if<SherpaTransducerFiles>(&kind)) {
    return {transducer->encoder, transducer->decoder, transducer->joiner};
  }
  const auto& canary = std::get<SherpaCanaryFiles>(kind);
  return {canary.encoder, canary.decoder};
}

}  // namespace

SherpaEngine::SherpaEngine(sherpa::OfflineRecognizerHandle handle) : handle_(std::move(handle)) {}

std::shared_ptr<const SherpaEngine> SherpaEngine::open(const SherpaModelFiles& files, int threads,
                                                       const SherpaDecoding& decoding, const std::string& language) {
  for (const std::string& file : modelFilesOf(files.kind)) {
    if (!ONNXFileCheck::looksLikeONNX(file)) return nullptr;
  }

  // Every field not set here stays zero, so the library's defaults apply.
  SherpaOnnxOfflineRecognizerConfig config;
  std::memset(&config, 0, sizeof config);
  config.feat_config.sample_rate = kRecognitionSampleRate;
  config.feat_config.feature_dim = kFeatureDim;
  if (const auto* transducer = std::get_if<SherpaTransducerFiles>(&files.kind)) {
    config.model_config.transducer.encoder = transducer->encoder.c_str();
    config.model_config.transducer.decoder = transducer->decoder.c_str();
    config.model_config.transducer.joiner = transducer->joiner.c_str();
    config.model_config.model_type = "nemo_transducer";
  } else {
    const auto& canary = std::get<SherpaCanaryFiles>(files.kind);
    config.model_config.canary.encoder = canary.encoder.c_str();
    config.model_config.canary.decoder = canary.decoder.c_str();
    config.model_config.canary.src_lang = language.c_str();
    config.model_config.canary.tgt_lang = language.c_str();
    config.model_config.canary.use_pnc = 1;
    config.model_config.model_type = "canary";
  }
  config.model_config.tokens = files.tokens.c_str();
  config.model_config.num_threads = threads;
  config.model_config.provider = "cpu";
  config.decoding_method = decoding.method.c_str();
  if (decoding.hotwordsFile) {
    config.hotwords_file = decoding.hotwordsFile->c_str();
    config.hotwords_score = decoding.hotwordsScore;
    config.max_active_paths = kHotwordsBeam;
  }
  sherpa::OfflineRecognizerHandle handle(SherpaOnnxCreateOfflineRecognizer(&config));
  if (!handle) return nullptr;
  return std::shared_ptr<const SherpaEngine>(new SherpaEngine(std::move(handle)));
}

RecognizedAudio SherpaEngine::recognize(std::span<const float> samples) const {
  return recognizeOffline(handle_.get(), samples);
}

}  // namespace zandurex
