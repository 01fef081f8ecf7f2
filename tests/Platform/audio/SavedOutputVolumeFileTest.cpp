#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/SavedOutputVolumeFile.h"

namespace zandurex {
namespace {

class SavedOutputVolumeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zandurex-volume-XXXXXX";
    folder = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(SavedOutputVolumeFileTest, SavedVolumeSurvivesANewReaderAndIsCleared) {
  const auto path = folder / "nested" / "saved.json";
  SavedOutputVolumeFile(path).save({{"speakers"}, 0.625f});
  SavedOutputVolumeFile reader(path);
  EXPECT_EQ(reader.load(), (SavedOutputVolume::Record{{"speakers"}, 0.625f}));
  reader.clear();
  EXPECT_EQ(reader.load(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(SavedOutputVolumeFileTest, UnreadableFileIsMovedAside) {
  const auto path = folder / "saved.json";
  std::ofstream(path) << "{\"device\":";
  SavedOutputVolumeFile file(path);
  EXPECT_EQ(file.load(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
  std::size_t aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    aside += entry.path().filename().string().starts_with("saved.json.unreadable-");
  }
  EXPECT_EQ(aside, 1u);
}

}  // namespace
}  // namespace zandurex
