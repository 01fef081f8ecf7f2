#include "models/PinnedModelStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "concurrency/CancellationError.h"
#include "files/FlockFileLock.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class PinnedModelStoreTest : public testing::Test, protected test::ShelfModelStore {
 protected:
  const PinnedModelManifest vocabulary =
      shelf.publish("vocabulary", test::revisionOf('7'), "Models", "vocabulary", {{"words.txt", "zandurex\n"}});
};

TEST_F(PinnedModelStoreTest, InstallsOnceThenAnswersTheInstalledFolder) {
  EXPECT_EQ(store.installedFolder(vocabulary), std::nullopt);
  const auto folder = store.install(vocabulary, {}, {}, ModelStore::Lock::crossProcess);
  EXPECT_EQ(folder, root / "Models" / "vocabulary");
  EXPECT_EQ(test::contentOf(folder / "words.txt"), "zandurex\n");
  EXPECT_EQ(store.installedFolder(vocabulary), folder);

  const auto fetched = shelf.server.requests(test::ModelShelf::pathOf(vocabulary, "words.txt")).size();
  std::vector<std::optional<double>> reports;
  EXPECT_EQ(store.install(vocabulary, [&](std::optional<double> f) { reports.push_back(f); }, {},
                          ModelStore::Lock::crossProcess),
            folder);
  EXPECT_EQ(reports, std::vector<std::optional<double>>{1.0});
  EXPECT_EQ(shelf.server.requests(test::ModelShelf::pathOf(vocabulary, "words.txt")).size(), fetched);
}

TEST_F(PinnedModelStoreTest, CrossProcessInstallWaitsForTheLockHeldElsewhere) {
  const auto held = FlockFileLock::open(downloadLock.lockFile());
  ASSERT_TRUE(held && held->tryLock());
  std::stop_source stop;
  std::jthread giveUp([&] {
    std::this_thread::sleep_for(300ms);
    stop.request_stop();
  });
  EXPECT_THROW(store.install(vocabulary, {}, stop.get_token(), ModelStore::Lock::crossProcess), CancellationError);
  EXPECT_EQ(store.installedFolder(vocabulary), std::nullopt);
}

TEST_F(PinnedModelStoreTest, InstallWithoutTheLockIgnoresAHolder) {
  const auto held = FlockFileLock::open(downloadLock.lockFile());
  ASSERT_TRUE(held && held->tryLock());
  EXPECT_EQ(store.install(vocabulary, {}, {}, ModelStore::Lock::none), root / "Models" / "vocabulary");
}

}  // namespace
}  // namespace zandurex
