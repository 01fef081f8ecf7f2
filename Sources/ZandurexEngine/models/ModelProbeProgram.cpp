#include "models/ModelProbeProgram.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "onnx/OfflineRecognition.h"
#include "onnx/SherpaEngine.h"
#include "onnx/WhisperEngine.h"
#include "sherpa/SherpaHandles.h"
#include "vad/StreamingVoiceActivityDetector.h"

namespace zandurex {
namespace {

// Half a second: enough for every layer of the model to run once.
const std::vector<float> kSilence(kRecognitionSampleRate / 2, 0.0f);

template <class Engine>
int tried(const std::shared_ptr<const Engine>& engine) {
  if (!engine) return ModelProbeProgram::kRefused;
  engine->recognize(kSilence);
  return ModelProbeProgram::kLoaded;
}

int probeRecognizer(SherpaModelKind kind, std::span<const std::string> rest) {
  if (rest.size() != 6) return ModelProbeProgram::kUsage;
  SherpaDecoding decoding{rest[2], std::nullopt, std::strtof(rest[4].c_str(), nullptr)};
  if (!rest[3].empty()) decoding.hotwordsFile = rest[3];
  const SherpaModelFiles files{std::move(kind), rest[0]};
  return tried(SherpaEngine::open(files, std::atoi(rest[1].c_str()), decoding, rest[5]));
}

// The embedder's length is the speaker pin's business; any length loads.
int probeSpeaker(const std::string& model) {
  SherpaOnnxSpeakerEmbeddingExtractorConfig config;
  std::memset(&config, 0, sizeof config);
  config.model = model.c_str();
  config.num_threads = 1;
  config.provider = "cpu";
  const sherpa::SpeakerExtractorHandle extractor(SherpaOnnxCreateSpeakerEmbeddingExtractor(&config));
  if (!extractor || SherpaOnnxSpeakerEmbeddingExtractorDim(extractor.get()) <= 0) return ModelProbeProgram::kRefused;
  return ModelProbeProgram::kLoaded;
}

}  // namespace

int ModelProbeProgram::run(std::span<const std::string> arguments) {
  if (arguments.empty()) return kUsage;
  const std::string& kind = arguments[0];
  const std::span<const std::string> rest = arguments.subspan(1);
  if (kind == "transducer" && rest.size() >= 3) {
    return probeRecognizer(SherpaTransducerFiles{rest[0], rest[1], rest[2]}, rest.subspan(3));
  }
  if (kind == "canary" && rest.size() >= 2) {
    return probeRecognizer(SherpaCanaryFiles{rest[0], rest[1]}, rest.subspan(2));
  }
  if (kind == "whisper" && rest.size() == 4) {
    return tried(WhisperEngine::open({rest[0], rest[1], rest[2]}, std::atoi(rest[3].c_str())));
  }
  if (kind == "vad" && rest.size() == 1) {
    return StreamingVoiceActivityDetector::open(rest[0]) ? kLoaded : kRefused;
  }
  if (kind == "speaker" && rest.size() == 1) return probeSpeaker(rest[0]);
  return kUsage;
}

}  // namespace zandurex
