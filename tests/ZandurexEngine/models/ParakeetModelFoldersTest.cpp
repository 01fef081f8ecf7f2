#include "models/ParakeetModelFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "models/PinnedAudioModels.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

class ParakeetModelFoldersTest : public testing::Test {
 protected:
  fs::path folder(const std::string& relative, const std::string& id = "parakeet") {
    const fs::path path = root / relative;
    fs::create_directories(path);
    std::ofstream(path / ".zandurex-snapshot.json") << R"({"id":")" + id + R"(","revision":"x"})";
    return path;
  }

  PinnedModelManifest keeping(const std::string& cacheFolder, const std::string& directory) const {
    PinnedModelManifest manifest = PinnedAudioModels::parakeet();
    manifest.cacheFolder = cacheFolder;
    manifest.modelDirectory = directory;
    return manifest;
  }

  test::TemporaryFolder root;
};

TEST_F(ParakeetModelFoldersTest, OnlyRealTransducerFoldersOtherThanTheKeptOneAreRemovable) {
  const fs::path a = folder("ModelsRegistry/a");
  folder("ModelsRegistry/B");
  const fs::path c = folder("Elsewhere/c");
  fs::create_directory_symlink(c, root / "ModelsRegistry" / "c");
  folder("ModelsRegistry/d", "ctc");
  folder("ModelsRegistry/.hidden");
  std::ofstream(root / "ModelsRegistry" / "file") << "x";

  const auto kept = keeping("ModelsRegistry", "b");  // the letter case of the kept path does not matter
  EXPECT_EQ(ParakeetModelFolders::removable(ParakeetFolderFamily::registryRevisions, kept, root.path()),
            std::vector<fs::path>{a});
  EXPECT_EQ(ParakeetModelFolders::remove(ParakeetFolderFamily::registryRevisions, kept, root.path()),
            std::vector<fs::path>{a});
  EXPECT_FALSE(fs::exists(a));
  EXPECT_TRUE(fs::exists(c));
  EXPECT_TRUE(fs::exists(root / "ModelsRegistry" / "B"));
}

TEST_F(ParakeetModelFoldersTest, PinnedFolderIsListedOnlyWhenItHoldsAReceipt) {
  const auto kept = keeping("ModelsRegistry", "b");
  EXPECT_TRUE(ParakeetModelFolders::removable(ParakeetFolderFamily::pinnedModel, kept, root.path()).empty());
  const fs::path pinned = folder("Models/parakeet-tdt-0.6b-v3");
  EXPECT_EQ(ParakeetModelFolders::removable(ParakeetFolderFamily::pinnedModel, kept, root.path()),
            std::vector<fs::path>{pinned});
  EXPECT_TRUE(ParakeetModelFolders::removable(ParakeetFolderFamily::pinnedModel,
                                              keeping("Models", "parakeet-tdt-0.6b-v3"), root.path())
                  .empty());
}

}  // namespace
}  // namespace zandurex
