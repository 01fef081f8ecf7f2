// The core stack keeps the shared recogniser on the engine the user chose,
// and finds out which downloads are installed without fetching anything.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "App/CoreStack.h"
#include "App/ModelStack.h"
#include "Zandurex/OffscreenApplication.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadManager.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "support/DataHome.h"

namespace zandurex {
namespace {

class CoreStackTest : public testing::Test {
 protected:
  void SetUp() override { test::offscreenApplication(); }

  DictationEngine recognizerEngine() { return core->models().sharedRecognizer().currentEngine(); }

  const test::DataHome home;
  const test::TemporaryFolder resources;
  ManualMainQueue queue;
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  AppearanceStore store{std::make_shared<UserDefaultsStorage>(defaults), true};
  std::unique_ptr<CoreStack> core = std::make_unique<CoreStack>(resources.path(), *defaults);
};

TEST_F(CoreStackTest, RecognizerTakesTheStoredEngineInATaskAndFollowsEveryChange) {
  store.setDictationEngine(DictationEngine::onnx);
  core->synchronizeRecognitionEngine(store, queue);
  EXPECT_EQ(recognizerEngine(), DictationEngine::coreML) << "applied in a task, not inside the call";
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);

  store.setDictationEngine(DictationEngine::coreML);
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::coreML);
  store.setDictationEngine(DictationEngine::onnx);
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);
}

TEST_F(CoreStackTest, ChangesAfterTheStackIsGoneAreDropped) {
  core->synchronizeRecognitionEngine(store, queue);
  queue.drain();
  store.setDictationEngine(DictationEngine::onnx);  // queued while the stack lives
  core.reset();
  store.setDictationEngine(DictationEngine::coreML);
  EXPECT_EQ(queue.drain(), 2u);  // both tasks run and touch nothing
}

TEST_F(CoreStackTest, ACallbackInstalledEarlierIsReplaced) {
  int earlierCalls = 0;
  store.onDictationEngineChange = [&](DictationEngine) { ++earlierCalls; };
  core->synchronizeRecognitionEngine(store, queue);
  store.setDictationEngine(DictationEngine::onnx);
  queue.drain();
  EXPECT_EQ(earlierCalls, 0);
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);
}

TEST_F(CoreStackTest, CatalogueCheckFindsNothingInstalledInAFreshHomeAndFetchesNothing) {
  const auto manager = DownloadManager::create(queue, CoreStack::downloadResources(), core->downloadDrivers());
  const std::vector<DownloadResource> checked{DownloadResource::parakeet, DownloadResource::vad,
                                              DownloadResource::appleSpeech("en").value()};
  CoreStack::refreshWorthChecking(*manager, {TranslationTarget::en});

  const auto allChecked = [&] {
    for (const auto& resource : checked)
      if (manager->state(resource).kind() != DownloadState::Kind::notDownloaded) return false;
    return true;
  };
  // The drivers answer from their own queues; the deadline only keeps a broken build from hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!allChecked() && std::chrono::steady_clock::now() < deadline) {
    queue.drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(allChecked());
  const auto models = home.path() / "com.zandurex.app" / "SpeechModels";
  if (std::filesystem::exists(models)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(models))
      EXPECT_FALSE(entry.is_regular_file() && entry.path().filename() != "model-download.lock") << entry.path();
  }
}

}  // namespace
}  // namespace zandurex
