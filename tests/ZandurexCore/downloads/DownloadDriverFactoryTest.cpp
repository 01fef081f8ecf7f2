#include "downloads/DownloadDriverFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadManager.h"

namespace zandurex {
namespace {

class RecordingOwner final : public SpeechModelOwner {
 public:
  void isDownloaded(std::function<void(bool)> done) override {
    ++checks;
    done(true);
  }
  void prepare(std::stop_token, ProgressCallback progress, std::function<void(std::exception_ptr)> done) override {
    ++preparations;
    progress(0.5);
    done(nullptr);
  }
  void cancelPreparation(std::function<void()> done) override {
    ++cancels;
    done();
  }
  void removeModel(std::function<void()> done) override {
    ++removals;
    done();
  }

  int checks = 0;
  int preparations = 0;
  int cancels = 0;
  int removals = 0;
};

class DownloadDriverFactoryTest : public testing::Test {
 protected:
  RecordingOwner recognizer, ctc, vad, speaker;
  DownloadDriverTable table = DownloadDriverFactory::make({recognizer, ctc, vad, speaker});
};

TEST_F(DownloadDriverFactoryTest, TableHoldsTheSpeechModelsAssetsAndPacks) {
  ASSERT_EQ(table.size(), 22u);
  int assets = 0;
  int packs = 0;
  for (const auto& [resource, driver] : table) {
    if (resource.id.starts_with("apple-speech-")) {
      ++assets;
      EXPECT_TRUE(driver.queue.isParallel());
    } else if (resource.id.starts_with("apple-translation/")) {
      ++packs;
      EXPECT_EQ(driver.queue, DownloadQueue::serial("apple-translation"));
    }
  }
  EXPECT_EQ(assets, 12);
  EXPECT_EQ(packs, 6);
  EXPECT_EQ(recognizer.checks + recognizer.preparations + recognizer.cancels, 0);
}

TEST_F(DownloadDriverFactoryTest, SpeechModelDriversForwardToTheirOwner) {
  const auto& driver = table.at(DownloadResource::vad);
  bool installed = false;
  driver.check([&](bool answer) { installed = answer; });
  std::vector<std::optional<double>> progress;
  driver.download({}, [&](std::optional<double> f) { progress.push_back(f); }, [](std::exception_ptr) {});
  driver.cancel([] {});
  bool removed = false;
  driver.remove([&] { removed = true; });
  EXPECT_TRUE(installed);
  EXPECT_TRUE(removed);
  EXPECT_EQ(vad.removals, 1);
  EXPECT_EQ(progress, std::vector<std::optional<double>>{0.5});
  EXPECT_EQ(vad.checks + vad.preparations + vad.cancels, 3);
  EXPECT_EQ(recognizer.checks, 0);
}

TEST_F(DownloadDriverFactoryTest, SystemServicesAnswerUnavailableThroughTheManager) {
  ManualMainQueue queue;
  const auto manager = DownloadManager::create(queue, {}, table);
  const DownloadResource pack = DownloadResource::appleTranslation("ru", "en");
  manager->refresh({pack, DownloadResource("apple-speech-en")});
  queue.drain();
  EXPECT_EQ(manager->state(pack), DownloadState::notDownloaded());
  EXPECT_EQ(manager->state(DownloadResource("apple-speech-en")), DownloadState::notDownloaded());

  std::optional<bool> ready;
  manager->prepare(pack, {}, [&](bool answer) { ready = answer; });
  queue.drain();
  EXPECT_EQ(ready, false);
  EXPECT_EQ(manager->state(pack), DownloadState::failed("downloads.failure.unknown"));

  bool removed = false;
  manager->remove(pack, [&] { removed = true; });
  queue.drain();
  EXPECT_TRUE(removed);
  EXPECT_EQ(manager->state(pack), DownloadState::notDownloaded());
}

}  // namespace
}  // namespace zandurex
