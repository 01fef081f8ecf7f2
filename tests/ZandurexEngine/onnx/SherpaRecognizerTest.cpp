// The ONNX transducer engine over the generated NeMo models, compared with what
// the library itself decodes from the same audio through its C API.
#include "onnx/SherpaRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/WavFile.h"
#include "onnx/SherpaRecognizerError.h"
#include "recognition/GraphemeText.h"
#include "recognition/ParakeetRecognizerError.h"
#include "sherpa/SherpaHandles.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

// The library's own decode of the samples, read straight from its result.
struct LibraryDecode {
  std::string text;
  std::vector<float> timestamps;
  std::vector<float> durations;
  std::vector<float> logProbabilities;
};

LibraryDecode decodeDirectly(const std::string& folder, const std::vector<float>& samples) {
  const std::string encoder = folder + "/encoder.onnx", decoder = folder + "/decoder.onnx",
                    joiner = folder + "/joiner.onnx", tokens = folder + "/tokens.txt";
  SherpaOnnxOfflineRecognizerConfig config;
  std::memset(&config, 0, sizeof config);
  config.feat_config.sample_rate = 16000;
  config.feat_config.feature_dim = 80;
  config.model_config.transducer = {encoder.c_str(), decoder.c_str(), joiner.c_str()};
  config.model_config.tokens = tokens.c_str();
  config.model_config.num_threads = 1;
  config.model_config.model_type = "nemo_transducer";
  config.decoding_method = "greedy_search";
  const sherpa::OfflineRecognizerHandle recognizer(SherpaOnnxCreateOfflineRecognizer(&config));
  const sherpa::OfflineStreamHandle stream(SherpaOnnxCreateOfflineStream(recognizer.get()));
  SherpaOnnxAcceptWaveformOffline(stream.get(), 16000, samples.data(), static_cast<int32_t>(samples.size()));
  SherpaOnnxDecodeOfflineStream(recognizer.get(), stream.get());
  const sherpa::OfflineResultHandle result(SherpaOnnxGetOfflineStreamResult(stream.get()));
  LibraryDecode decoded{result->text, {}, {}, {}};
  for (int i = 0; i < result->count; ++i) {
    decoded.timestamps.push_back(result->timestamps[i]);
    if (result->durations != nullptr) decoded.durations.push_back(result->durations[i]);
    decoded.logProbabilities.push_back(result->ys_log_probs[i]);
  }
  return decoded;
}

std::string joinedWords(const std::vector<std::string>& pieces) {
  std::string joined;
  for (const std::string& piece : pieces) joined += (joined.empty() ? "" : " ") + piece;
  return joined;
}

struct ModelCase {
  std::string name;
  std::string folder;
  bool durations;
};

void PrintTo(const ModelCase& row, std::ostream* out) { *out << row.name; }

class SherpaRecognizerModelTest : public testing::TestWithParam<ModelCase> {};

TEST_P(SherpaRecognizerModelTest, ResultAgreesWithTheLibrarysOwnDecode) {
  const ModelCase& row = GetParam();
  const std::string folder = sherpaModel(row.folder);
  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  const LibraryDecode library = decodeDirectly(folder, wav.samples);
  ASSERT_EQ(library.durations.empty(), !row.durations);
  ASSERT_EQ(library.text.find("<unk>"), std::string::npos) << "the fixture's garbage must not need the core's repair";

  const SherpaRecognizer recognizer(folder, 2, SherpaDecoding::greedy(), "");
  const RecognizedAudio audio = recognizer.recognize(wav.samples);

  EXPECT_EQ(audio.text, library.text);
  ASSERT_EQ(audio.segments.size(), 1u);
  const RecognizedSegment& segment = audio.segments[0];
  EXPECT_EQ(segment.text, audio.text);
  EXPECT_EQ(segment.textStart, 0);
  EXPECT_EQ(segment.textLength, static_cast<std::int64_t>(characterCount(audio.text)));
  EXPECT_TRUE(segment.hasTimings);

  // Words are the text's own words, each starting at one of the token times.
  std::vector<std::string> words;
  const std::set<float> tokenStarts(library.timestamps.begin(), library.timestamps.end());
  for (const RecognizedWord& word : segment.words) {
    words.push_back(word.word);
    EXPECT_TRUE(tokenStarts.contains(static_cast<float>(word.start))) << word.word << " at " << word.start;
    EXPECT_GE(word.end, word.start);
  }
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(joinedWords(words), joinedWords(whiteSpaceSeparatedPieces(library.text)));
  EXPECT_DOUBLE_EQ(segment.start, segment.words.front().start);
  EXPECT_NEAR(segment.start + segment.duration, segment.words.back().end, 1e-9);

  float sum = 0;
  for (float logProbability : library.logProbabilities) sum += logProbability;
  EXPECT_NEAR(segment.confidence, std::exp(sum / static_cast<float>(library.logProbabilities.size())), 1e-6);

  // The engine keeps no state between calls.
  EXPECT_EQ(recognizer.recognize(wav.samples), audio);
  EXPECT_EQ(recognizer.decode(wav.samples), audio.text);
  EXPECT_EQ(recognizer.transcribeFile(speechFixture("speech16k.wav")), audio);
}

const ModelCase kModelCases[] = {
    {"RnnTransducer", "nemo-transducer", false},
    {"TdtTransducerWithDurations", "nemo-tdt", true},
};

INSTANTIATE_TEST_SUITE_P(Models, SherpaRecognizerModelTest, testing::ValuesIn(kModelCases),
                         [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

// A copy of the tiny transducer in which each role is stored under the
// names given, and the file under `spoiled` replaced by an HTML page.
void copyModel(const TemporaryFolder& folder, const std::vector<std::pair<std::string, std::string>>& roles,
               const std::string& spoiled = "") {
  std::filesystem::copy_file(sherpaModel("nemo-transducer/tokens.txt"), folder / "tokens.txt");
  for (const auto& [role, name] : roles) {
    std::filesystem::copy_file(sherpaModel("nemo-transducer/" + role + ".onnx"), folder / name);
  }
  if (!spoiled.empty()) std::ofstream(folder / spoiled) << "<html>404</html>";
}

TEST(SherpaRecognizerTest, Int8FilesArePreferredOverPlainOnes) {
  const TemporaryFolder folder;
  copyModel(folder, {{"encoder", "encoder.int8.onnx"}, {"decoder", "decoder.onnx"}, {"joiner", "joiner.int8.onnx"}});
  // Plain files beside the int8 ones that would fail if they were opened.
  std::ofstream(folder / "encoder.onnx") << "<html>404</html>";
  std::ofstream(folder / "joiner.onnx") << "<html>404</html>";

  const SherpaRecognizer recognizer(folder.path(), 1, SherpaDecoding::greedy(), "");

  const WavFile wav = readWavFile(speechFixture("speech16k.wav"));
  EXPECT_EQ(recognizer.recognize(wav.samples).text, decodeDirectly(sherpaModel("nemo-transducer"), wav.samples).text);
}

struct SpoiledCase {
  std::string name;
  std::string spoiled;
  std::string content;
};

void PrintTo(const SpoiledCase& row, std::ostream* out) { *out << row.name; }

class SherpaRecognizerSpoiledTest : public testing::TestWithParam<SpoiledCase> {};

TEST_P(SherpaRecognizerSpoiledTest, FileThatIsNoOnnxModelIsRefusedBeforeTheLibrary) {
  const TemporaryFolder folder;
  copyModel(folder, {{"encoder", "encoder.onnx"}, {"decoder", "decoder.onnx"}, {"joiner", "joiner.onnx"}});
  std::ofstream(folder / GetParam().spoiled, std::ios::trunc) << GetParam().content;
  try {
    SherpaRecognizer(folder.path(), 1, SherpaDecoding::greedy(), "");
    FAIL() << "no error";
  } catch (const SherpaRecognizerError& error) {
    EXPECT_EQ(error.kind(), SherpaRecognizerError::Kind::recognizerNotCreated);
    EXPECT_STREQ(error.what(), "sherpa-onnx не смог открыть модель");
  }
}

const SpoiledCase kSpoiledCases[] = {
    {"EmptyEncoder", "encoder.onnx", ""},
    {"HtmlDecoder", "decoder.onnx", "<html>error</html>"},
    {"HtmlJoiner", "joiner.onnx", "<!doctype html>"},
};

INSTANTIATE_TEST_SUITE_P(Files, SherpaRecognizerSpoiledTest, testing::ValuesIn(kSpoiledCases),
                         [](const testing::TestParamInfo<SpoiledCase>& info) { return info.param.name; });

TEST(SherpaRecognizerTest, FileThatIsNotAudioFailsWithTheReadersError) {
  const SherpaRecognizer recognizer(sherpaModel("nemo-transducer"), 1, SherpaDecoding::greedy(), "");
  const TemporaryFolder folder;
  std::ofstream(folder / "notes.txt") << "not audio";
  try {
    recognizer.transcribeFile(folder / "notes.txt");
    FAIL() << "no error";
  } catch (const ParakeetRecognizerError& error) {
    EXPECT_EQ(std::string(error.what()), "Не удалось прочитать звук: " + (folder / "notes.txt").string());
  }
}

TEST(SherpaRecognizerTest, NoSamplesGiveNoText) {
  const SherpaRecognizer recognizer(sherpaModel("nemo-transducer"), 1, SherpaDecoding::greedy(), "");
  EXPECT_EQ(recognizer.recognize({}), RecognizedAudio{});
}

TEST(SherpaRecognizerTest, AudioTooShortForTheEncoderIsStillRecognised) {
  // A few feature frames make the encoder's convolution throw inside the library.
  const SherpaRecognizer recognizer(sherpaModel("nemo-transducer"), 1, SherpaDecoding::greedy(), "");
  for (const std::size_t count : {1u, 100u, 400u}) {
    SCOPED_TRACE(count);
    const RecognizedAudio audio = recognizer.recognize(std::vector<float>(count, 0.01f));
    for (const RecognizedSegment& segment : audio.segments) EXPECT_GE(segment.start, 0.0);
  }
}

}  // namespace
}  // namespace zandurex::test
