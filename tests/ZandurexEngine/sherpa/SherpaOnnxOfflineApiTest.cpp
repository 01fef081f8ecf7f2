// The offline recognizer of the real sherpa-onnx library, driven through our
// own declarations with a tiny generated NeMo transducer. The model is random,
// so the text is garbage; what counts is that every config field reaches the
// library where it belongs and that the result reads back consistently.
#include "sherpa/SherpaOnnxOfflineApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex::test {

using namespace sherpa;
namespace {

constexpr int32_t kSampleRate = 16000;

struct TransducerFiles {
  std::string encoder = sherpaModel("nemo-transducer/encoder.onnx");
  std::string decoder = sherpaModel("nemo-transducer/decoder.onnx");
  std::string joiner = sherpaModel("nemo-transducer/joiner.onnx");
  std::string tokens = sherpaModel("nemo-transducer/tokens.txt");
};

SherpaOnnxOfflineRecognizerConfig recognizerConfig(const TransducerFiles& files, const char* decodingMethod,
                                                   int32_t maxActivePaths) {
  SherpaOnnxOfflineRecognizerConfig config;
  std::memset(&config, 0, sizeof config);
  config.feat_config.sample_rate = kSampleRate;
  config.feat_config.feature_dim = 80;
  config.model_config.transducer.encoder = files.encoder.c_str();
  config.model_config.transducer.decoder = files.decoder.c_str();
  config.model_config.transducer.joiner = files.joiner.c_str();
  config.model_config.tokens = files.tokens.c_str();
  config.model_config.num_threads = 1;
  config.model_config.provider = "cpu";
  config.model_config.model_type = "nemo_transducer";
  config.decoding_method = decodingMethod;
  config.max_active_paths = maxActivePaths;
  return config;
}

// The symbols of tokens.txt as results spell them: the word marker "▁" that
// starts a symbol comes back as a space.
std::set<std::string> resultSymbols(const std::string& tokensPath) {
  static const std::string kWordMarker = "\u2581";
  std::set<std::string> symbols;
  std::ifstream in(tokensPath);
  std::string symbol;
  int id = 0;
  while (in >> symbol >> id) {
    if (symbol.starts_with(kWordMarker)) symbol.replace(0, kWordMarker.size(), " ");
    symbols.insert(symbol);
  }
  return symbols;
}

std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

struct Decoded {
  std::string text;
  std::vector<std::string> tokens;
  std::vector<float> timestamps;
  std::string json;
  bool operator==(const Decoded&) const = default;
};

Decoded decode(const OfflineRecognizerHandle& recognizer, const SherpaOnnxWave& wave) {
  const OfflineStreamHandle stream(SherpaOnnxCreateOfflineStream(recognizer.get()));
  SherpaOnnxAcceptWaveformOffline(stream.get(), wave.sample_rate, wave.samples, wave.num_samples);
  SherpaOnnxDecodeOfflineStream(recognizer.get(), stream.get());
  const OfflineResultHandle result(SherpaOnnxGetOfflineStreamResult(stream.get()));
  Decoded decoded{result->text, {}, {}, result->json};
  for (int32_t i = 0; i < result->count; ++i) {
    decoded.tokens.emplace_back(result->tokens_arr[i]);
    if (result->timestamps != nullptr) decoded.timestamps.push_back(result->timestamps[i]);
  }
  return decoded;
}

TEST(SherpaOnnxOfflineApiTest, ReadWaveMatchesTheFile) {
  const std::string path = speechFixture("speech16k.wav");
  const WaveHandle wave(SherpaOnnxReadWave(path.c_str()));
  ASSERT_NE(wave, nullptr);
  const WavFile expected = readWavFile(path);

  EXPECT_EQ(wave->sample_rate, expected.sampleRate);
  ASSERT_EQ(static_cast<size_t>(wave->num_samples), expected.samples.size());
  for (size_t i = 0; i < expected.samples.size(); ++i) {
    ASSERT_NEAR(wave->samples[i], expected.samples[i], 1.0f / 32768) << "sample " << i;
  }
}

TEST(SherpaOnnxOfflineApiTest, ReadWaveRefusesAMissingFile) {
  EXPECT_EQ(WaveHandle(SherpaOnnxReadWave(speechFixture("missing.wav").c_str())), nullptr);
}

TEST(SherpaOnnxOfflineApiTest, MissingModelFileIsRefused) {
  TransducerFiles files;
  files.joiner = sherpaModel("nemo-transducer/missing.onnx");
  const SherpaOnnxOfflineRecognizerConfig config = recognizerConfig(files, "greedy_search", 0);
  EXPECT_EQ(OfflineRecognizerHandle(SherpaOnnxCreateOfflineRecognizer(&config)), nullptr);
}

struct DecodingCase {
  std::string name;
  std::string method;
  int32_t maxActivePaths;
};

void PrintTo(const DecodingCase& row, std::ostream* out) { *out << row.name; }

class SherpaOnnxOfflineDecodingTest : public testing::TestWithParam<DecodingCase> {};

TEST_P(SherpaOnnxOfflineDecodingTest, DecodesTheSpeechConsistently) {
  const DecodingCase& row = GetParam();
  const TransducerFiles files;
  const SherpaOnnxOfflineRecognizerConfig config = recognizerConfig(files, row.method.c_str(), row.maxActivePaths);
  const OfflineRecognizerHandle recognizer(SherpaOnnxCreateOfflineRecognizer(&config));
  ASSERT_NE(recognizer, nullptr);
  const WaveHandle wave(SherpaOnnxReadWave(speechFixture("speech16k.wav").c_str()));
  ASSERT_NE(wave, nullptr);
  const double seconds = static_cast<double>(wave->num_samples) / wave->sample_rate;

  const Decoded decoded = decode(recognizer, *wave);

  ASSERT_FALSE(decoded.tokens.empty());
  const std::set<std::string> symbols = resultSymbols(files.tokens);
  std::string joined;
  for (const std::string& token : decoded.tokens) {
    EXPECT_TRUE(symbols.contains(token)) << token;
    EXPECT_NE(token, "<blk>");
    joined += token;
  }
  // The text is the tokens run together; the library tidies the spaces.
  EXPECT_EQ(withoutSpaces(decoded.text), withoutSpaces(joined));
  EXPECT_TRUE(decoded.json.starts_with('{')) << decoded.json;
  EXPECT_NE(decoded.json.find("\"tokens\""), std::string::npos) << decoded.json;
  ASSERT_EQ(decoded.timestamps.size(), decoded.tokens.size());
  for (size_t i = 0; i < decoded.timestamps.size(); ++i) {
    EXPECT_GE(decoded.timestamps[i], 0.0f);
    EXPECT_LE(decoded.timestamps[i], seconds);
    if (i > 0) {
      EXPECT_GE(decoded.timestamps[i], decoded.timestamps[i - 1]);
    }
  }
  // A second stream on the same loaded model decodes the same way.
  EXPECT_EQ(decode(recognizer, *wave), decoded);
}

TEST(SherpaOnnxOfflineApiTest, DecodingMethodReachesTheLibrary) {
  // A method the library did not read would fall back to greedy search.
  const TransducerFiles files;
  const WaveHandle wave(SherpaOnnxReadWave(speechFixture("speech16k.wav").c_str()));
  ASSERT_NE(wave, nullptr);
  const SherpaOnnxOfflineRecognizerConfig greedyConfig = recognizerConfig(files, "greedy_search", 0);
  const SherpaOnnxOfflineRecognizerConfig beamConfig = recognizerConfig(files, "modified_beam_search", 4);
  const OfflineRecognizerHandle greedy(SherpaOnnxCreateOfflineRecognizer(&greedyConfig));
  const OfflineRecognizerHandle beam(SherpaOnnxCreateOfflineRecognizer(&beamConfig));
  ASSERT_NE(greedy, nullptr);
  ASSERT_NE(beam, nullptr);

  EXPECT_NE(decode(beam, *wave).tokens, decode(greedy, *wave).tokens);
}

const DecodingCase kDecodingCases[] = {
    {"GreedySearch", "greedy_search", 0},
    {"ModifiedBeamSearch", "modified_beam_search", 4},
};

INSTANTIATE_TEST_SUITE_P(Methods, SherpaOnnxOfflineDecodingTest, testing::ValuesIn(kDecodingCases),
                         [](const testing::TestParamInfo<DecodingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
