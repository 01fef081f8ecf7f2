#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Triggers/AccessibilityGrantWatcher.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class AccessibilityGrantWatcherTest : public testing::Test {
 protected:
  void start(bool grantedNow) {
    granted_ = grantedNow;
    watcher_->start(2s, [this] { return granted_; }, [this] { ++callbacks_; });
  }

  ManualMainQueue queue_;
  std::vector<std::string> lines_;
  std::unique_ptr<AccessibilityGrantWatcher> watcher_ =
      std::make_unique<AccessibilityGrantWatcher>(queue_, [this](std::string line) { lines_.push_back(line); });
  bool granted_ = false;
  int callbacks_ = 0;
};

TEST_F(AccessibilityGrantWatcherTest, AGrantCallsBackOnceAtTheNextPoll) {
  start(false);
  queue_.advance(3s);
  granted_ = true;
  EXPECT_EQ(callbacks_, 0);
  queue_.advance(1s);
  EXPECT_EQ(callbacks_, 1);
  queue_.advance(10s);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(lines_, std::vector<std::string>{"надиктовка: универсальный доступ выдан — перезапускаю перехват клавиш"});
}

TEST_F(AccessibilityGrantWatcherTest, AGrantThereAtTheStartCallsNothingUntilRevokedAndGrantedAgain) {
  start(true);
  queue_.advance(10s);
  EXPECT_EQ(callbacks_, 0);
  granted_ = false;
  queue_.advance(2s);
  granted_ = true;
  queue_.advance(2s);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(AccessibilityGrantWatcherTest, AWatcherGoneStopsPolling) {
  start(false);
  watcher_.reset();
  granted_ = true;
  queue_.advance(10s);
  EXPECT_EQ(callbacks_, 0);
}

}  // namespace
}  // namespace zandurex
