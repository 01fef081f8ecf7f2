#include "vad/SharedVadLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "support/TemporaryFolder.h"
#include "vad/StreamingVoiceActivityDetector.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kSilero =
    pinnedModel("silero", "example/silero", "0123456789ab", "Models", "silero-vad", {}, {"silero.onnx"});

class SharedVadLoaderTest : public testing::Test {
 protected:
  SharedVadLoaderTest() {
    std::filesystem::copy_file(ZANDUREX_SILERO_VAD_MODEL, folder / "silero.onnx");
    store.offer(kSilero.id, folder.path());
  }

  const TemporaryFolder folder;
  FakeModelStore store;
};

TEST_F(SharedVadLoaderTest, ConcurrentCallersShareOneInstallAndOneDetector) {
  const auto loader = SharedVadLoader::standard(store, kSilero);
  EXPECT_FALSE(loader->isDownloaded());
  store.closeGate();
  SharedVadLoader::Detector first, second;
  std::jthread one([&] { first = loader->loaded(); });
  store.awaitWaiting(1);
  std::jthread two([&] { second = loader->loaded(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  store.openGate();
  one.join();
  two.join();

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(store.installs(), 1);
  EXPECT_EQ(store.lastLock(), ModelStore::Lock::none) << "the voice-activity model skips the download lock";
  EXPECT_TRUE(loader->isDownloaded());
}

TEST_F(SharedVadLoaderTest, FailedInstallIsTriedAgain) {
  const auto loader = SharedVadLoader::standard(store, kSilero);
  store.failNextInstalls(true);
  EXPECT_THROW(loader->loaded(), std::runtime_error);
  store.failNextInstalls(false);
  EXPECT_NE(loader->loaded(), nullptr);
  EXPECT_EQ(store.installs(), 2);
}

TEST_F(SharedVadLoaderTest, LoadedDetectorCountsAsDownloadedWhateverTheDiskSays) {
  std::atomic<bool> installed{true};
  SharedVadLoader loader(
      kSilero, [&](const PinnedModelManifest&, const ProgressCallback&, std::stop_token) { return folder.path(); },
      [](const std::filesystem::path& at) -> SharedVadLoader::Detector {
        return StreamingVoiceActivityDetector::open(at / "silero.onnx");
      },
      [&](const PinnedModelManifest&) { return installed.load(); }, [](const PinnedModelManifest&) {});
  loader.loaded();
  installed = false;
  EXPECT_TRUE(loader.isDownloaded());
}

TEST_F(SharedVadLoaderTest, ModelThatDoesNotOpenFailsTheLoad) {
  std::ofstream(folder / "silero.onnx", std::ios::trunc) << "<html></html>";
  const auto loader = SharedVadLoader::standard(store, kSilero);
  EXPECT_THROW(loader->loaded(), SharedVadLoader::ModelNotOpened);
  EXPECT_THROW(loader->loaded(), SharedVadLoader::ModelNotOpened) << "nothing was kept";
}

}  // namespace
}  // namespace zandurex::test
