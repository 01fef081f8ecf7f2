#include "speaker/SpeakerModelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "speaker/SpeakerModelError.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kSpeaker =
    pinnedModel("speaker", "example/speaker", "0123456789ab", "Models", "speaker", {}, {"embedder.onnx"});

PinnedModelManifest validManifest() { return kSpeaker; }
PinnedModelManifest invalidManifest() { throw std::invalid_argument("a manifest with two files"); }

TEST(SpeakerModelLoaderTest, PreparationIsKeptUntilCancelled) {
  FakeModelStore store;
  store.offer(kSpeaker.id, sherpaModel("speaker-512"));
  SpeakerModelLoader loader(store, validManifest, 512);
  EXPECT_FALSE(loader.isDownloaded());

  EXPECT_EQ(loader.prepare(), sherpaModel("speaker-512"));
  std::vector<std::optional<double>> reports;
  EXPECT_EQ(loader.prepare([&](std::optional<double> f) { reports.push_back(f); }), sherpaModel("speaker-512"));
  EXPECT_TRUE(reports.empty()) << "the kept job answers at once";
  EXPECT_EQ(store.installs(), 1);
  EXPECT_TRUE(loader.isDownloaded());

  loader.cancelPreparation();
  loader.prepare([&](std::optional<double> f) { reports.push_back(f); });
  EXPECT_EQ(reports, (std::vector<std::optional<double>>{1.0})) << "a new job found the model installed";
}

TEST(SpeakerModelLoaderTest, InvalidManifestIsNeitherDownloadedNorInstalled) {
  FakeModelStore store;
  SpeakerModelLoader loader(store, invalidManifest, 512);
  EXPECT_FALSE(loader.isDownloaded());
  EXPECT_THROW(loader.prepare(), std::invalid_argument);
  EXPECT_EQ(store.installs(), 0);
}

TEST(SpeakerModelLoaderTest, LoadOpensTheInstalledModelWithTheExpectedDimension) {
  FakeModelStore store;
  store.offer(kSpeaker.id, sherpaModel("speaker-512"));
  SpeakerModelLoader loader(store, validManifest, 512);
  try {
    loader.load();
    FAIL() << "no error";
  } catch (const SpeakerModelError& error) {
    EXPECT_EQ(error.kind(), SpeakerModelError::Kind::modelNotInstalled);
  }
  store.markInstalled(kSpeaker.id);
  EXPECT_EQ(loader.load()->dimension(), 512);

  FakeModelStore smallStore;
  smallStore.offer(kSpeaker.id, sherpaModel("speaker"));
  smallStore.markInstalled(kSpeaker.id);
  try {
    SpeakerModelLoader(smallStore, validManifest, 512).load();
    FAIL() << "no error";
  } catch (const SpeakerModelError& error) {
    EXPECT_EQ(error.kind(), SpeakerModelError::Kind::modelNotOpened);
  }
}

TEST(SpeakerModelLoaderTest, LegacyFoldersAreRemovedAndAbsentOnesIgnored) {
  const TemporaryFolder root;
  SpeakerModelLoader::removeLegacyCampPlusSnapshot(root.path());  // neither present
  std::filesystem::create_directories(root / "Models/campplus-coreml/inner");
  std::filesystem::create_directories(root / "Models/campplus");
  std::filesystem::create_directories(root / "Models/speaker");

  SpeakerModelLoader::removeLegacyCampPlusSnapshot(root.path());

  EXPECT_FALSE(std::filesystem::exists(root / "Models/campplus-coreml"));
  EXPECT_FALSE(std::filesystem::exists(root / "Models/campplus"));
  EXPECT_TRUE(std::filesystem::exists(root / "Models/speaker"));
}

}  // namespace
}  // namespace zandurex::test
