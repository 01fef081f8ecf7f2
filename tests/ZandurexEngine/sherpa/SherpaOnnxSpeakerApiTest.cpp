// The speaker-embedding extractor of the real sherpa-onnx library, driven
// through our own declarations with a tiny generated embedder (mean of the
// features, then a random projection to 32 values).
#include "sherpa/SherpaOnnxSpeakerApi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex::test {

using namespace sherpa;
namespace {

constexpr int32_t kEmbeddingSize = 32;

SpeakerExtractorHandle makeExtractor(const std::string& model) {
  SherpaOnnxSpeakerEmbeddingExtractorConfig config;
  std::memset(&config, 0, sizeof config);
  config.model = model.c_str();
  config.num_threads = 1;
  config.provider = "cpu";
  return SpeakerExtractorHandle(SherpaOnnxCreateSpeakerEmbeddingExtractor(&config));
}

std::vector<float> embed(const SpeakerExtractorHandle& extractor, const WavFile& wav) {
  const OnlineStreamHandle stream(SherpaOnnxSpeakerEmbeddingExtractorCreateStream(extractor.get()));
  EXPECT_EQ(SherpaOnnxSpeakerEmbeddingExtractorIsReady(extractor.get(), stream.get()), 0);
  SherpaOnnxOnlineStreamAcceptWaveform(stream.get(), wav.sampleRate, wav.samples.data(),
                                       static_cast<int32_t>(wav.samples.size()));
  SherpaOnnxOnlineStreamInputFinished(stream.get());
  if (SherpaOnnxSpeakerEmbeddingExtractorIsReady(extractor.get(), stream.get()) != 1) return {};
  const EmbeddingHandle embedding(SherpaOnnxSpeakerEmbeddingExtractorComputeEmbedding(extractor.get(), stream.get()));
  const int32_t size = SherpaOnnxSpeakerEmbeddingExtractorDim(extractor.get());
  return std::vector<float>(embedding.get(), embedding.get() + size);
}

TEST(SherpaOnnxSpeakerApiTest, MissingModelIsRefused) {
  EXPECT_EQ(makeExtractor(sherpaModel("speaker/missing.onnx")), nullptr);
}

TEST(SherpaOnnxSpeakerApiTest, EmbedsRecordingsDeterministically) {
  const SpeakerExtractorHandle extractor = makeExtractor(sherpaModel("speaker/embedder.onnx"));
  ASSERT_NE(extractor, nullptr);
  ASSERT_EQ(SherpaOnnxSpeakerEmbeddingExtractorDim(extractor.get()), kEmbeddingSize);
  const WavFile speech = readWavFile(speechFixture("speech16k.wav"));

  const std::vector<float> embedding = embed(extractor, speech);

  ASSERT_EQ(embedding.size(), static_cast<size_t>(kEmbeddingSize));
  for (float value : embedding) EXPECT_TRUE(std::isfinite(value));
  EXPECT_EQ(embed(extractor, speech), embedding);
  EXPECT_NE(embed(extractor, readWavFile(speechFixture("silence16k.wav"))), embedding);
}

}  // namespace
}  // namespace zandurex::test
