#include "models/ModelCacheReadiness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "models/PinnedAudioModels.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

TEST(ModelCacheReadiness, InstalledDirectoryNeedsTheReceipt) {
  test::TemporaryFolder root;
  const auto& silero = PinnedAudioModels::silero();
  const fs::path folder = root / "Models" / "silero-vad";
  fs::create_directories(folder);
  fs::copy_file(ZANDUREX_SILERO_VAD_MODEL, folder / "silero_vad.onnx");
  EXPECT_EQ(ModelCacheReadiness::installedDirectory(silero, root.path()), std::nullopt);
  EXPECT_FALSE(ModelCacheReadiness::isInstalled(silero, root.path()));

  std::ofstream(folder / ".zandurex-snapshot.json") << R"({"id":"silero","revision":")" + silero.revision + R"("})";
  EXPECT_EQ(ModelCacheReadiness::installedDirectory(silero, root.path()), folder);
  EXPECT_TRUE(ModelCacheReadiness::isInstalled(silero, root.path()));
}

TEST(ModelCacheReadiness, DefaultRootLiesInTheApplicationDataFolder) {
  const fs::path root = ModelCacheReadiness::defaultCacheRoot();
  EXPECT_EQ(root.filename(), "SpeechModels");
  EXPECT_EQ(root.parent_path().filename(), "com.zandurex.app");
}

}  // namespace
}  // namespace zandurex
