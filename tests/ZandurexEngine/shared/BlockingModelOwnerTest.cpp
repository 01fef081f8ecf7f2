// The voice-activity model's owner behind the download manager: the real
// Silero file is served by the loopback server, installed by the pinned-model
// store and opened by the shared loader; removal deletes what was installed.
#include "shared/BlockingModelOwner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "concurrency/CancellationError.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadDriverFactory.h"
#include "downloads/DownloadManager.h"
#include "support/TemporaryFolder.h"
#include "vad/SharedVadLoader.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

std::string sileroBytes() {
  std::ifstream file(ZANDUREX_SILERO_VAD_MODEL, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Drains the main queue until the condition holds; the owner completes from
// its own workers. The deadline only keeps a broken build from hanging.
template <class Condition>
bool drainUntil(ManualMainQueue& queue, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    queue.drain();
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

class BlockingModelOwnerTest : public testing::Test, protected test::ShelfModelStore {
 protected:
  ManualMainQueue queue;  // first: the owner's workers post to it until they end
  const PinnedModelManifest silero =
      shelf.publish("silero", test::revisionOf('5'), "Models", "silero-vad", {{"silero_vad.onnx", sileroBytes()}});
  const std::unique_ptr<SharedVadLoader> vad = SharedVadLoader::standard(store, silero);
  const std::unique_ptr<BlockingModelOwner> owner = BlockingModelOwner::of(*vad);
  const std::shared_ptr<DownloadManager> manager =
      DownloadManager::create(queue, {}, DownloadDriverFactory::make({*owner, *owner, *owner, *owner}));
};

TEST_F(BlockingModelOwnerTest, ModelIsInstalledOpenedAndReallyRemovedThroughTheManager) {
  std::optional<bool> ready;
  manager->prepare(DownloadResource::vad, {}, [&](bool answer) { ready = answer; });
  ASSERT_TRUE(drainUntil(queue, [&] { return ready.has_value(); }));
  EXPECT_EQ(ready, true);
  EXPECT_EQ(manager->state(DownloadResource::vad), DownloadState::ready());
  const std::filesystem::path folder = root / "Models" / "silero-vad";
  EXPECT_TRUE(std::filesystem::exists(folder / "silero_vad.onnx"));
  EXPECT_TRUE(vad->isDownloaded());

  bool removed = false;
  manager->remove(DownloadResource::vad, [&] { removed = true; });
  ASSERT_TRUE(drainUntil(queue, [&] { return removed; }));
  EXPECT_FALSE(std::filesystem::exists(folder)) << "removal frees the model's space";
  EXPECT_FALSE(vad->isDownloaded()) << "nor does the unloaded detector count any more";
  EXPECT_EQ(manager->state(DownloadResource::vad), DownloadState::notDownloaded());
}

// Preparations whose installs wait at the store's gate, driven directly.
class GatedOwnerTest : public testing::Test {
 protected:
  GatedOwnerTest() { store.offer(silero.id, folder.path()); }

  // Rethrows what the preparation completed with.
  void prepare(std::stop_token stop) {
    std::promise<std::exception_ptr> done;
    owner->prepare(std::move(stop), {}, [&](std::exception_ptr failure) { done.set_value(failure); });
    if (const std::exception_ptr failure = done.get_future().get()) std::rethrow_exception(failure);
  }

  test::FakeModelStore store;
  test::TemporaryFolder folder;
  const PinnedModelManifest silero = [] {
    PinnedModelManifest manifest;
    manifest.id = "silero";
    manifest.files = {{"silero_vad.onnx", 1, ""}};
    return manifest;
  }();
  const std::unique_ptr<SharedVadLoader> vad = SharedVadLoader::standard(store, silero);
  const std::unique_ptr<BlockingModelOwner> owner = BlockingModelOwner::of(*vad);
};

TEST_F(GatedOwnerTest, StopRequestEndsTheRunningInstallWithCancellation) {
  store.closeGate();
  std::stop_source stop;
  std::jthread stopper([&] {
    store.awaitWaiting(1);
    stop.request_stop();
  });
  EXPECT_THROW(prepare(stop.get_token()), CancellationError);
  EXPECT_EQ(store.installedFolder(silero), std::nullopt);
}

TEST_F(GatedOwnerTest, StoppedBeforeItStartsInstallsNothing) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(prepare(stop.get_token()), CancellationError);
  EXPECT_EQ(store.installs(), 0);
}

TEST_F(GatedOwnerTest, InstallFailureReachesTheManagerUnchanged) {
  store.failNextInstalls(true);
  EXPECT_THROW(prepare({}), std::runtime_error);
}

}  // namespace
}  // namespace zandurex
