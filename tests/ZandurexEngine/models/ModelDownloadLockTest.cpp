#include "models/ModelDownloadLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "concurrency/CancellationError.h"
#include "files/FlockFileLock.h"
#include "process/PosixProcessRunner.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void waitFor(const fs::path& file) {
  const auto giveUp = std::chrono::steady_clock::now() + 30s;
  while (!fs::exists(file) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(fs::exists(file));
}

class ModelDownloadLockTest : public testing::Test {
 protected:
  ModelDownloadLock lock() const { return ModelDownloadLock(folder / "support", FlockFileLock::open); }

  test::TemporaryFolder folder;
};

TEST_F(ModelDownloadLockTest, SecondCallerRunsAfterTheFirstHasFinished) {
  std::promise<void> firstInside;
  std::atomic<bool> firstDone = false;
  auto first = std::async(std::launch::async, [&] {
    lock().whileLocked({}, [&] {
      firstInside.set_value();
      std::this_thread::sleep_for(250ms);
      firstDone = true;
    });
  });
  firstInside.get_future().wait();
  const bool sawFirstDone = lock().whileLocked({}, [&] { return firstDone.load(); });
  first.get();
  EXPECT_TRUE(sawFirstDone);
  EXPECT_TRUE(fs::exists(folder / "support" / "model-download.lock"));
}

TEST_F(ModelDownloadLockTest, CancellingAWaiterLeavesTheHolderAlone) {
  std::promise<void> holding;
  std::promise<void> letGo;
  auto holder = std::async(std::launch::async, [&] {
    return lock().whileLocked({}, [&] {
      holding.set_value();
      letGo.get_future().wait();
      return 7;
    });
  });
  holding.get_future().wait();
  std::stop_source stop;
  auto waiter = std::async(std::launch::async, [&] { lock().whileLocked(stop.get_token(), [] {}); });
  std::this_thread::sleep_for(150ms);
  stop.request_stop();
  EXPECT_THROW(waiter.get(), CancellationError);
  letGo.set_value();
  EXPECT_EQ(holder.get(), 7);
}

TEST_F(ModelDownloadLockTest, WaitingIsBounded) {
  const auto held = FlockFileLock::open(lock().lockFile());
  ASSERT_TRUE(held->tryLock());
  const ModelDownloadLock impatient(folder / "support", FlockFileLock::open, {10ms, 0s});
  EXPECT_THROW(impatient.whileLocked({}, [] {}), ModelDownloadLock::TimedOut);
}

TEST_F(ModelDownloadLockTest, UnopenableLockFileRunsTheBodyUnlocked) {
  std::ofstream(folder / "file") << "not a folder";
  const ModelDownloadLock broken(folder / "file", FlockFileLock::open);
  EXPECT_EQ(broken.whileLocked({}, [] { return 3; }), 3);
}

TEST_F(ModelDownloadLockTest, TwoProcessesInstallingSerialiseOnTheLock) {
  const fs::path marker = folder / "holder";
  PosixProcessRunner runner;
  auto holder = std::async(std::launch::async, [&] {
    return runner.run(ZANDUREX_MODEL_LOCK_HOLDER, {(folder / "support").string(), "400", marker.string()}, 30s, {});
  });
  waitFor(marker);
  const bool otherProcessWasDone =
      lock().whileLocked({}, [&] { return fs::exists(fs::path(marker.string() + ".released")); });
  EXPECT_TRUE(holder.get().succeeded());
  EXPECT_TRUE(otherProcessWasDone);
}

}  // namespace
}  // namespace zandurex
