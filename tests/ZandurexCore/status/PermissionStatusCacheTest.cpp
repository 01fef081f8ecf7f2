// The cached permission statuses over a scripted probe: the caller never
// waits for the desktop, answers arrive through the main queue.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "concurrency/ManualMainQueue.h"
#include "status/PermissionStatusCache.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// A desktop whose answers the test sets, and which can be held mid-read.
struct ScriptedDesktop {
  std::mutex mutex;
  PermissionStatus microphone = PermissionStatus::granted;
  PermissionStatus accessibility = PermissionStatus::denied;
  std::atomic<int> reads{0};
  std::shared_future<void> gate = ready();

  static std::shared_future<void> ready() {
    std::promise<void> open;
    open.set_value();
    return open.get_future().share();
  }

  PermissionStatusCache::Probe probe() {
    return [this](PermissionKind kind) {
      std::shared_future<void> wait;
      {
        const std::lock_guard lock(mutex);
        wait = gate;
      }
      wait.wait();
      ++reads;
      const std::lock_guard lock(mutex);
      return kind == PermissionKind::microphone ? microphone : accessibility;
    };
  }
};

// Runs the main queue until `done` holds or a second has passed.
bool drainUntil(ManualMainQueue& queue, const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    if (queue.drain() == 0) std::this_thread::sleep_for(5ms);
  }
  return done();
}

TEST(PermissionStatusCacheTest, UnknownUntilTheAnswerThenChangesAreAnnouncedOnce) {
  ScriptedDesktop desktop;
  ManualMainQueue mainQueue;
  int changes = 0;
  PermissionStatusCache cache(desktop.probe(), mainQueue, [&] { ++changes; });
  EXPECT_EQ(cache.status(PermissionKind::microphone), PermissionStatus::unknown);

  cache.refresh();
  ASSERT_TRUE(drainUntil(mainQueue, [&] { return changes == 1; }));
  EXPECT_EQ(cache.status(PermissionKind::microphone), PermissionStatus::granted);
  EXPECT_EQ(cache.status(PermissionKind::accessibility), PermissionStatus::denied);
  EXPECT_EQ(cache.status(PermissionKind::audioCapture), PermissionStatus::unknown) << "not a slow read";

  cache.refresh();  // the same answers: nothing to announce
  ASSERT_TRUE(drainUntil(mainQueue, [&] { return desktop.reads == 4; }));
  drainUntil(mainQueue, [] { return false; });
  EXPECT_EQ(changes, 1);

  {
    const std::lock_guard lock(desktop.mutex);
    desktop.microphone = PermissionStatus::denied;
  }
  cache.refresh();
  ASSERT_TRUE(drainUntil(mainQueue, [&] { return changes == 2; }));
  EXPECT_EQ(cache.status(PermissionKind::microphone), PermissionStatus::denied);
}

TEST(PermissionStatusCacheTest, AHangingProbeNeverHoldsTheCallerAndARefreshMeanwhileReadsOnceMore) {
  ScriptedDesktop desktop;
  std::promise<void> release;
  desktop.gate = release.get_future().share();
  ManualMainQueue mainQueue;
  PermissionStatusCache cache(desktop.probe(), mainQueue);

  const auto started = std::chrono::steady_clock::now();
  cache.refresh();
  cache.refresh();
  cache.refresh();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms) << "the caller waited for the desktop";
  EXPECT_EQ(cache.status(PermissionKind::accessibility), PermissionStatus::unknown);

  release.set_value();
  ASSERT_TRUE(drainUntil(mainQueue, [&] { return desktop.reads == 4; }));
  drainUntil(mainQueue, [] { return false; });
  EXPECT_EQ(desktop.reads, 4) << "refreshes during a read come to one more read";
  EXPECT_EQ(cache.status(PermissionKind::accessibility), PermissionStatus::denied);
}

TEST(PermissionStatusCacheTest, AnAnswerAfterTheCacheIsGoneDoesNothing) {
  ScriptedDesktop desktop;
  ManualMainQueue mainQueue;
  bool announced = false;
  {
    PermissionStatusCache cache(desktop.probe(), mainQueue, [&] { announced = true; });
    cache.refresh();
    while (desktop.reads < 2) std::this_thread::sleep_for(1ms);
  }
  mainQueue.drain();
  EXPECT_FALSE(announced);
}

}  // namespace
}  // namespace zandurex
