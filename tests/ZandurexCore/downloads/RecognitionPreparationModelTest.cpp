#include "downloads/RecognitionPreparationModel.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZandurexCore/downloads/FakeDownloadDriver.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using test::FakeDownloadDriver;

class RecognitionPreparationModelTest : public testing::Test {
 protected:
  RecognitionPreparationModelTest() {
    DownloadDriverTable drivers{{DownloadResource::parakeet, parakeet.driver()}, {DownloadResource::vad, vad.driver()}};
    manager = DownloadManager::create(queue, {DownloadResource::parakeet, DownloadResource::vad}, std::move(drivers));
    model = RecognitionPreparationModel::create(
        queue, manager, [this](const std::string& line) { journal.push_back(line); }, [this] { return now; });
  }

  void makeReady(FakeDownloadDriver& driver, const DownloadResource& resource) {
    manager->refresh({resource});
    driver.answerCheck(true);
    queue.drain();
  }

  void prepare(const std::string& name, std::stop_token cancellation = {}) {
    model->prepare(cancellation, [this, name](bool ready) { results[name] = ready; });
    queue.drain();
  }

  ManualMainQueue queue;
  FakeDownloadDriver parakeet, vad;
  std::shared_ptr<DownloadManager> manager;
  std::shared_ptr<RecognitionPreparationModel> model;
  std::vector<std::string> journal;
  std::map<std::string, bool> results;
  double now = 100;
};

TEST_F(RecognitionPreparationModelTest, ReadyResourcesAnswerAtOnceWithoutJournal) {
  makeReady(parakeet, DownloadResource::parakeet);
  makeReady(vad, DownloadResource::vad);
  prepare("caller");
  EXPECT_TRUE(results.at("caller"));
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(model->isPreparing());
}

TEST_F(RecognitionPreparationModelTest, JournalNamesEachResourceAsItEnds) {
  makeReady(parakeet, DownloadResource::parakeet);
  prepare("caller");
  now += 12.9;
  vad.finishDownload();
  queue.drain();
  EXPECT_EQ(journal, (std::vector<std::string>{"подготовка распознавания: parakeet — готово за 0 с",
                                               "подготовка распознавания: vad — готово за 12 с"}));
  EXPECT_TRUE(results.at("caller"));
}

TEST_F(RecognitionPreparationModelTest, FailedAttemptWaitsForRetryAndRetryFinishes) {
  prepare("caller");
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("broken")));
  vad.finishDownload();
  queue.drain();
  EXPECT_TRUE(model->isWaitingForRetry());
  EXPECT_FALSE(results.contains("caller"));
  EXPECT_EQ(journal.front(), "подготовка распознавания: parakeet — не вышло за 0 с");

  model->retry();
  queue.drain();
  EXPECT_FALSE(model->isWaitingForRetry());
  ASSERT_EQ(parakeet.downloads.size(), 2u);
  EXPECT_EQ(vad.downloads.size(), 1u);  // already ready
  parakeet.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.at("caller"));
}

TEST_F(RecognitionPreparationModelTest, OverlappingCallersAreAllResolved) {
  prepare("first");
  prepare("second");
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("broken")));
  vad.finishDownload();
  queue.drain();
  prepare("duringRetryWait");
  model->retry();
  queue.drain();
  parakeet.finishDownload();
  queue.drain();
  EXPECT_EQ(results, (std::map<std::string, bool>{{"first", true}, {"second", true}, {"duringRetryWait", true}}));
  EXPECT_EQ(parakeet.downloads.size(), 2u);
}

TEST_F(RecognitionPreparationModelTest, OneCallerLeavingLeavesTheOthersWaiting) {
  std::stop_source leaving;
  prepare("leaving", leaving.get_token());
  prepare("staying");
  leaving.request_stop();
  queue.drain();
  EXPECT_FALSE(results.at("leaving"));
  EXPECT_TRUE(model->isPreparing());
  parakeet.finishDownload();
  vad.finishDownload();
  queue.drain();
  EXPECT_TRUE(results.at("staying"));
}

TEST_F(RecognitionPreparationModelTest, CancelWithdrawsTheDownloadsAndAnswersFalse) {
  manager->prepare(DownloadResource::vad, {.purpose = DownloadPurpose::preload}, [this](bool ready) {
    results["preload"] = ready;
  });
  prepare("caller");
  model->cancel();
  queue.drain();
  EXPECT_TRUE(parakeet.downloads.back().stop.stop_requested());
  EXPECT_TRUE(vad.downloads.back().stop.stop_requested());

  // Cancelling is cooperative: the answers come once the downloads have ended.
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("stopped")));
  vad.finishDownload(std::make_exception_ptr(std::runtime_error("stopped")));
  queue.drain();
  parakeet.answerCheck(false);
  vad.answerCheck(false);
  queue.drain();
  EXPECT_FALSE(results.at("caller"));
  EXPECT_FALSE(results.at("preload"));
  EXPECT_FALSE(model->isPreparing());

  prepare("later");  // a later call starts afresh
  EXPECT_TRUE(model->isPreparing());
  EXPECT_EQ(parakeet.downloads.size(), 2u);
}

TEST_F(RecognitionPreparationModelTest, CallerCancelledWhileWaitingForRetryGetsFalse) {
  std::stop_source caller;
  prepare("caller", caller.get_token());
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("broken")));
  vad.finishDownload();
  queue.drain();
  ASSERT_TRUE(model->isWaitingForRetry());
  caller.request_stop();
  queue.drain();
  EXPECT_FALSE(results.at("caller"));
  EXPECT_FALSE(model->isWaitingForRetry());
  EXPECT_FALSE(model->isPreparing());
}

}  // namespace
}  // namespace zandurex
