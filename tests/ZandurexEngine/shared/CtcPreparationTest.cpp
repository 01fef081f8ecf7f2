// The vocabulary model's preparation with the real service-health record and
// the core's back-off rules; the load is the test's.
#include "shared/CtcPreparation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class CtcPreparationTest : public testing::Test {
 protected:
  // A load that waits until the test lets it finish (or is stopped), then
  // answers 42 or throws the configured error.
  int load(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    ++loads;
    ++waiting_;
    changed_.notify_all();
    const bool released = changed_.wait(lock, stop, [&] { return released_; });
    --waiting_;
    if (!released) throw CancellationError();
    if (fails) throw std::runtime_error("нет файла tokenizer");
    return 42;
  }

  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

  void awaitLoading() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ > 0; });
  }

  CtcPreparation<int> make(bool background) {
    return CtcPreparation<int>(
        health, [this](const std::string& text) { journal.push_back(text); }, background,
        [this](std::stop_token stop) { return load(stop); });
  }

  // Recorded failures of the vocabulary service.
  std::size_t failures() const {
    std::size_t count = 0;
    for (const auto& failure : health.recentFailures()) count += failure.service == SystemService::ctcVocabulary;
    return count;
  }

  double now = 1000;
  ServiceHealth health{[this] { return now; }};
  std::vector<std::string> journal;
  std::atomic<int> loads{0};
  bool fails = false;

 private:
  std::mutex mutex_;
  std::condition_variable_any changed_;
  int waiting_ = 0;
  bool released_ = false;
};

TEST_F(CtcPreparationTest, WithoutBackgroundPermissionNothingIsScheduled) {
  CtcPreparation<int> preparation = make(false);
  EXPECT_FALSE(preparation.scheduleInBackground());
  EXPECT_FALSE(preparation.scheduleInBackground());
  EXPECT_EQ(loads, 0);
}

TEST_F(CtcPreparationTest, OneBackgroundLoadAtATimeAndAnotherAfterItEnded) {
  CtcPreparation<int> preparation = make(true);
  EXPECT_TRUE(preparation.scheduleInBackground());
  EXPECT_FALSE(preparation.scheduleInBackground());
  awaitLoading();
  release();
  while (!preparation.current()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(preparation.current(), 42);
  EXPECT_EQ(loads, 1);

  // The first task clears itself once it has recorded its success.
  while (!preparation.scheduleInBackground()) std::this_thread::sleep_for(1ms);
  preparation.cancel();
  EXPECT_EQ(loads, 1) << "the loaded assets are kept, nothing loads again";
  EXPECT_EQ(failures(), 0u);
}

TEST_F(CtcPreparationTest, FailedLoadIsRecordedAndJournalledOnce) {
  CtcPreparation<int> preparation = make(false);
  fails = true;
  release();
  EXPECT_EQ(preparation.assetsOrNilOnFailure(), std::nullopt);
  ASSERT_EQ(failures(), 1u);
  const ServiceFailure failure = health.recentFailures().back();
  EXPECT_EQ(failure.outcome, ServiceOutcome::crashed);
  EXPECT_EQ(failure.subject, "ctc-110m");
  EXPECT_EQ(journal, std::vector<std::string>{"словарь терминов: установка CTC не удалась — нет файла tokenizer"});
}

TEST_F(CtcPreparationTest, PausedServiceLoadsNothingAndRecordsNothing) {
  CtcPreparation<int> preparation = make(false);
  for (int attempt = 0; attempt < 10 && health.begin(SystemService::ctcVocabulary).isGo(); ++attempt) {
    health.record(ServiceOutcome::crashed, SystemService::ctcVocabulary, "ctc-110m");
  }
  ASSERT_FALSE(health.begin(SystemService::ctcVocabulary).isGo());
  const std::size_t recorded = failures();
  release();
  EXPECT_EQ(preparation.assetsOrNilOnFailure(), std::nullopt);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(failures(), recorded);
}

TEST_F(CtcPreparationTest, CancelledBackgroundLoadLeavesNoRecordAndNoJournal) {
  CtcPreparation<int> preparation = make(true);
  ASSERT_TRUE(preparation.scheduleInBackground());
  awaitLoading();
  preparation.cancel();
  EXPECT_EQ(preparation.current(), std::nullopt);
  EXPECT_EQ(failures(), 0u);
  EXPECT_TRUE(journal.empty());

  release();
  EXPECT_EQ(preparation.assetsOrNilOnFailure(), 42) << "the next load starts afresh";
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace zandurex
