#include "speaker/SherpaSpeakerEmbedder.h"

#include <cstring>
#include <limits>
#include <string>

#include "models/ONNXFileCheck.h"

namespace zandurex {
namespace {

const char* describe(SherpaSpeakerEmbedder::Failure::Kind kind) {
  switch (kind) {
    case SherpaSpeakerEmbedder::Failure::Kind::streamNotCreated:
      return "sherpa-onnx не создал поток для голоса";
    case SherpaSpeakerEmbedder::Failure::Kind::notReady:
      return "слишком мало звука для отпечатка голоса";
    case SherpaSpeakerEmbedder::Failure::Kind::embeddingNotCreated:
      return "sherpa-onnx не вычислил отпечаток голоса";
  }
  return "";
}

}  // namespace

SherpaSpeakerEmbedder::Failure::Failure(Kind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

SherpaSpeakerEmbedder::SherpaSpeakerEmbedder(sherpa::SpeakerExtractorHandle handle, int expectedDimension)
    : handle_(std::move(handle)), expectedDimension_(expectedDimension) {}

std::unique_ptr<SherpaSpeakerEmbedder> SherpaSpeakerEmbedder::open(const std::filesystem::path& modelPath,
                                                                   int expectedDimension) {
  if (expectedDimension <= 0 || !ONNXFileCheck::looksLikeONNX(modelPath)) return nullptr;
  const std::string path = modelPath.string();
  SherpaOnnxSpeakerEmbeddingExtractorConfig config;
  std::memset(&config, 0, sizeof config);
  config.model = path.c_str();
  config.num_threads = 1;
  config.provider = "cpu";
  sherpa::SpeakerExtractorHandle handle(SherpaOnnxCreateSpeakerEmbeddingExtractor(&config));
  if (!handle || SherpaOnnxSpeakerEmbeddingExtractorDim(handle.get()) != expectedDimension) return nullptr;
  return std::unique_ptr<SherpaSpeakerEmbedder>(new SherpaSpeakerEmbedder(std::move(handle), expectedDimension));
}

std::vector<float> SherpaSpeakerEmbedder::embed(std::span<const float> samples) const {
  if (samples.empty()) throw Failure(Failure::Kind::notReady);
  if (samples.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("more samples than sherpa-onnx takes in one call");
  }
  const sherpa::OnlineStreamHandle stream(SherpaOnnxSpeakerEmbeddingExtractorCreateStream(handle_.get()));
  if (!stream) throw Failure(Failure::Kind::streamNotCreated);
  SherpaOnnxOnlineStreamAcceptWaveform(stream.get(), 16000, samples.data(), static_cast<int32_t>(samples.size()));
  SherpaOnnxOnlineStreamInputFinished(stream.get());
  if (SherpaOnnxSpeakerEmbeddingExtractorIsReady(handle_.get(), stream.get()) != 1) {
    throw Failure(Failure::Kind::notReady);
  }
  const sherpa::EmbeddingHandle embedding(SherpaOnnxSpeakerEmbeddingExtractorComputeEmbedding(handle_.get(), stream.get()));
  if (!embedding) throw Failure(Failure::Kind::embeddingNotCreated);
  return std::vector<float>(embedding.get(), embedding.get() + expectedDimension_);
}

}  // namespace zandurex
