#include "models/ModelLoadCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "models/PinnedModelInstaller.h"
#include "process/PosixProcessRunner.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

PinnedModelManifest manifestOf(const std::string& id, const std::vector<std::string>& paths) {
  PinnedModelManifest manifest;
  manifest.id = id;
  manifest.modelDirectory = "model";
  for (const auto& path : paths) manifest.files.push_back({path, 1, std::string(64, 'a')});
  return manifest;
}

struct ArgumentsRow {
  std::string name;
  std::string id;
  std::vector<std::string> files;
  std::optional<std::vector<std::string>> arguments;
};

class ProbeArgumentsTest : public testing::TestWithParam<ArgumentsRow> {};

TEST_P(ProbeArgumentsTest, KindAndFilesComeFromTheManifest) {
  const auto request = ModelLoadRequest::forSnapshot(manifestOf(GetParam().id, GetParam().files), "/m");
  ASSERT_EQ(request.has_value(), GetParam().arguments.has_value());
  if (!request) return;
  EXPECT_EQ(request->arguments, *GetParam().arguments);
  EXPECT_EQ(request->subject, "/m");
}

// The transducer is probed as the application opens it: one thread, greedy
// search, no hot words, no language.
const std::vector<std::string> kGreedySingleThread{"1", "greedy_search", "", std::to_string(1.5f), ""};

std::vector<std::string> transducerArguments(std::vector<std::string> files) {
  files.insert(files.begin(), "transducer");
  files.insert(files.end(), kGreedySingleThread.begin(), kGreedySingleThread.end());
  return files;
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, ProbeArgumentsTest,
    testing::ValuesIn(std::vector<ArgumentsRow>{
        {"Int8FilesFirst",
         "parakeet",
         {"tokens.txt", "joiner.onnx", "joiner.int8.onnx", "decoder.int8.onnx", "encoder.int8.onnx"},
         transducerArguments({"/m/encoder.int8.onnx", "/m/decoder.int8.onnx", "/m/joiner.int8.onnx", "/m/tokens.txt"})},
        {"PlainFiles",
         "parakeet",
         {"encoder.onnx", "decoder.onnx", "joiner.onnx", "tokens.txt"},
         transducerArguments({"/m/encoder.onnx", "/m/decoder.onnx", "/m/joiner.onnx", "/m/tokens.txt"})},
        {"MissingJoiner", "parakeet", {"encoder.onnx", "decoder.onnx", "tokens.txt"}, std::vector<std::string>{}},
        {"VoiceActivity",
         "silero",
         {"README", "silero_vad.onnx"},
         std::vector<std::string>{"vad", "/m/silero_vad.onnx"}},
        {"Speaker",
         "speaker",
         {"speaker-embedding.onnx"},
         std::vector<std::string>{"speaker", "/m/speaker-embedding.onnx"}},
        {"NotLoadedHere", "nemotron3", {"weights.bin"}, std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

class ModelLoadCheckTest : public testing::Test {
 protected:
  // The generated transducer, as the snapshot of a "parakeet" manifest.
  PinnedModelManifest transducerSnapshot() {
    for (const std::string name : {"encoder.onnx", "decoder.onnx", "joiner.onnx", "tokens.txt"}) {
      fs::copy_file(test::sherpaModel("nemo-transducer/" + name), folder / name);
    }
    return manifestOf("parakeet", {"encoder.onnx", "decoder.onnx", "joiner.onnx", "tokens.txt"});
  }

  void expectRefused(const PinnedModelManifest& manifest) {
    try {
      check(manifest, folder.path(), {});
      FAIL() << "the snapshot passed";
    } catch (const PinnedModelInstaller::Failure& failure) {
      EXPECT_EQ(failure, PinnedModelInstaller::Failure::unusableModel("model"));
    }
  }

  test::TemporaryFolder folder;
  PosixProcessRunner runner;
  ModelLoadCheck check{runner, ZANDUREX_MODEL_PROBE};
};

TEST(ModelLoadCheck, ProbeIsLookedForBesideTheRunningProgram) {
  const auto probe = ModelLoadCheck::besideThisProgram();
  EXPECT_EQ(probe.filename(), "zandurex-model-probe");
  EXPECT_EQ(probe.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(ModelLoadCheckTest, GeneratedTransducerLoadsInTheChild) {
  EXPECT_NO_THROW(check(transducerSnapshot(), folder.path(), {}));
}

TEST_F(ModelLoadCheckTest, RealVoiceActivityModelAndSpeakerModelLoad) {
  fs::copy_file(ZANDUREX_SILERO_VAD_MODEL, folder / "silero_vad.onnx");
  fs::copy_file(test::sherpaModel("speaker/embedder.onnx"), folder / "embedder.onnx");
  EXPECT_NO_THROW(check(manifestOf("silero", {"silero_vad.onnx"}), folder.path(), {}));
  EXPECT_NO_THROW(check(manifestOf("speaker", {"embedder.onnx"}), folder.path(), {}));
}

TEST_F(ModelLoadCheckTest, ModelThatEndsTheLoadingProcessIsRefused) {
  const auto manifest = transducerSnapshot();
  // Protobuf's first byte, then bytes that are no model.
  std::ofstream(folder / "encoder.onnx", std::ios::binary | std::ios::trunc) << std::string("\x08\x07garbage", 9);
  expectRefused(manifest);
}

TEST_F(ModelLoadCheckTest, FileThatIsNoOnnxIsRefusedWithoutAChild) {
  const auto manifest = transducerSnapshot();
  std::ofstream(folder / "joiner.onnx", std::ios::binary | std::ios::trunc) << "<html>";
  expectRefused(manifest);
}

}  // namespace
}  // namespace zandurex
