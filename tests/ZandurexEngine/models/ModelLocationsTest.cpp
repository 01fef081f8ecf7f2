// Where the dictation model lives, the removal of the old model folder and
// the load of the installed transducer without a download.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeChecks.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "ZandurexEngine/support/WavFile.h"
#include "models/LeftoverModelCleanup.h"
#include "models/MeetingASRModelLoader.h"
#include "models/OnnxDictationModel.h"
#include "models/ParakeetRegistry.h"
#include "onnx/SherpaRecognizerError.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

TEST(OnnxDictationModel, FolderEndsWithZandurexModelsAndTheModelName) {
  const fs::path folder = OnnxDictationModel::defaultDirectory();
  EXPECT_EQ(folder.filename(), "sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8");
  EXPECT_EQ(folder.parent_path().filename(), "models");
  EXPECT_EQ(folder.parent_path().parent_path().filename(), "Zandurex");
}

TEST(LeftoverModelCleanup, RemovesOnlyTheLeftoverFolder) {
  test::TemporaryFolder folder;
  fs::create_directories(folder / "gigaam-v3-ctc-punct" / "inner");
  std::ofstream(folder / "gigaam-v3-ctc-punct" / "inner" / "model.onnx") << "x";
  fs::create_directories(folder / "other");
  LeftoverModelCleanup::removeLeftoverIfPresent(folder.path());
  EXPECT_FALSE(fs::exists(folder / "gigaam-v3-ctc-punct"));
  EXPECT_TRUE(fs::exists(folder / "other"));
  EXPECT_NO_THROW(LeftoverModelCleanup::removeLeftoverIfPresent(folder.path()));
}

class MeetingASRModelLoaderTest : public testing::Test {
 protected:
  ParakeetRegistry registry() {
    ParakeetRegistry::Configuration configuration;
    configuration.base = "https://models.example/recognition";
    configuration.cacheRoot = cacheRoot.path();
    configuration.fallback =
        test::pinnedModel("parakeet", "example/rnnt", std::string(40, '3'), "Models", "parakeet-tdt-0.6b-v3");
    configuration.fetchData = [this](const std::string&) -> std::string {
      ++fetches;
      throw std::runtime_error("no network in a measurement run");
    };
    configuration.now = [] { return 1.0e9; };
    configuration.isInstalled = [](const PinnedModelManifest&) { return false; };
    return ParakeetRegistry(std::move(configuration));
  }

  test::TemporaryFolder cacheRoot;
  test::CountingModelCheck check;
  std::atomic<int> fetches{0};
};

TEST_F(MeetingASRModelLoaderTest, InstalledTransducerLoadsWithoutTheNetwork) {
  const fs::path folder = cacheRoot / "Models" / "parakeet-tdt-0.6b-v3";
  fs::create_directories(folder);
  fs::copy(test::sherpaModel("nemo-transducer"), folder, fs::copy_options::recursive);
  ParakeetRegistry known = registry();
  const TransducerModelSet loaded = MeetingASRModelLoader::loadInstalled(known, cacheRoot.path(), check);
  EXPECT_EQ(loaded.revision, std::string(40, '3'));
  const auto speech = test::readWavFile(test::speechFixture("speech16k.wav")).samples;
  EXPECT_EQ(loaded.recognizer.recognize(speech),
            SherpaRecognizer(test::sherpaModel("nemo-transducer"), 2, SherpaDecoding::greedy(), "").recognize(speech));
  EXPECT_EQ(fetches, 0);
}

TEST_F(MeetingASRModelLoaderTest, MissingSnapshotThrowsTheLoadingError) {
  ParakeetRegistry known = registry();
  EXPECT_THROW(MeetingASRModelLoader::loadInstalled(known, cacheRoot.path(), check), SherpaRecognizerError);
  EXPECT_EQ(fetches, 0);
}

}  // namespace
}  // namespace zandurex
