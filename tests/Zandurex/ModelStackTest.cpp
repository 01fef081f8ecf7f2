#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "App/ModelStack.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadManager.h"
#include "settings/InMemoryUserDefaults.h"
#include "support/DataHome.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class ModelStackTest : public testing::Test {
 protected:
  // Drains the main queue until the condition holds; drivers answer from
  // their own queues. The deadline only keeps a broken build from hanging.
  template <class Condition>
  bool drainUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      queue.drain();
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  std::filesystem::path leftover() const {
    return home.path() / "com.zandurex.app" / "models" / "gigaam-v3-ctc-punct";
  }

  const test::DataHome home;
  ManualMainQueue queue;  // before the stack: its workers post here until they end
  ServiceHealth health;
  InMemoryUserDefaults defaults;
  std::unique_ptr<ModelStack> stack;
  std::shared_ptr<DownloadManager> manager;

  void build() {
    stack = std::make_unique<ModelStack>(health, defaults);
    manager = DownloadManager::create(queue, ModelStack::downloadResources(), stack->downloadDrivers());
  }

  void TearDown() override {
    manager.reset();
    stack.reset();
  }
};

TEST_F(ModelStackTest, BuildingRemovesTheOldModelFolderAndListsEachResourceOnce) {
  std::filesystem::create_directories(leftover());
  build();
  EXPECT_FALSE(std::filesystem::exists(leftover()));

  const auto& resources = manager->resources();
  const auto& builtIn = DownloadResource::builtIn();
  ASSERT_GE(resources.size(), builtIn.size());
  EXPECT_TRUE(std::equal(builtIn.begin(), builtIn.end(), resources.begin()));
  for (const auto& resource : DownloadResource::recognitionResources())
    EXPECT_EQ(std::count(resources.begin(), resources.end(), resource), 1) << resource.id;
}

TEST_F(ModelStackTest, SpeechModelsAreCheckedThroughTheirOwnersWithoutInstalling) {
  build();
  const std::vector<DownloadResource> models{DownloadResource::parakeet, DownloadResource::vad,
                                             DownloadResource::speaker};
  bool refreshed = false;
  manager->refresh(models, [&] { refreshed = true; });
  ASSERT_TRUE(drainUntil([&] { return refreshed; }));
  for (const auto& model : models)
    EXPECT_EQ(manager->state(model).kind(), DownloadState::Kind::notDownloaded) << model.id;
}

TEST_F(ModelStackTest, RecognitionWorkGoesThroughTheStacksSchedulerAndGate) {
  build();
  RecognitionWorkScheduler& scheduler = stack->recognitionScheduler();
  const RecognitionFinalTicket ticket =
      scheduler.claimFinal(RecognitionConsumer::dictation, RecognitionChannelID::random());
  EXPECT_EQ(stack->recognitionAdmission().finalClaims(), 1);
  EXPECT_FALSE(scheduler.runFinal(ticket, [&] { return stack->sharedRecognizer().isPrepared(); }));
  EXPECT_EQ(stack->recognitionAdmission().finalClaims(), 0) << "the claim ended with its work";
}

struct UnavailableRow {
  std::string name;
  DownloadResource resource;
};

class UnavailableModelTest : public ModelStackTest, public testing::WithParamInterface<UnavailableRow> {};

TEST_P(UnavailableModelTest, PreparationFailsAtOnceAndNothingIsInstalled) {
  build();
  std::optional<bool> ready;
  DownloadManager::PrepareOptions options;
  options.requiresDownload = true;
  manager->prepare(GetParam().resource, options, [&](bool answer) { ready = answer; });
  ASSERT_TRUE(drainUntil([&] { return ready.has_value(); }));
  EXPECT_FALSE(*ready);
  EXPECT_EQ(manager->state(GetParam().resource).kind(), DownloadState::Kind::failed);

  bool refreshed = false;
  manager->refresh({GetParam().resource}, [&] { refreshed = true; });
  ASSERT_TRUE(drainUntil([&] { return refreshed; }));
  EXPECT_EQ(manager->state(GetParam().resource).kind(), DownloadState::Kind::notDownloaded);

  const auto cache = home.path() / "com.zandurex.app" / "SpeechModels";
  if (std::filesystem::exists(cache)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache))
      EXPECT_FALSE(entry.is_regular_file() && entry.path().filename() != "model-download.lock") << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, UnavailableModelTest,
                         testing::ValuesIn(std::vector<UnavailableRow>{
                             {"Ctc", DownloadResource::ctc},
                             {"SpeakerWithoutPinnedManifest", DownloadResource::speaker},
                             {"SystemSpeechAsset", DownloadResource::appleSpeech("en").value()},
                             {"TranslationPack", DownloadResource::appleTranslation("ru", "en")},
                         }),
                         [](const testing::TestParamInfo<UnavailableRow>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
