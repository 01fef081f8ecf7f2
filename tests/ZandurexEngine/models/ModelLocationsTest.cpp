// Where the dictation model lives and the removal of the old model folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "models/LeftoverModelCleanup.h"
#include "models/OnnxDictationModel.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

TEST(OnnxDictationModel, FolderEndsWithZandurexModelsAndTheModelName) {
  const fs::path folder = OnnxDictationModel::defaultDirectory();
  EXPECT_EQ(folder.filename(), "sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8");
  EXPECT_EQ(folder.parent_path().filename(), "models");
  EXPECT_EQ(folder.parent_path().parent_path().filename(), "Zandurex");
}

TEST(LeftoverModelCleanup, RemovesOnlyTheLeftoverFolder) {
  test::TemporaryFolder folder;
  fs::create_directories(folder / "gigaam-v3-ctc-punct" / "inner");
  std::ofstream(folder / "gigaam-v3-ctc-punct" / "inner" / "model.onnx") << "x";
  fs::create_directories(folder / "other");
  LeftoverModelCleanup::removeLeftoverIfPresent(folder.path());
  EXPECT_FALSE(fs::exists(folder / "gigaam-v3-ctc-punct"));
  EXPECT_TRUE(fs::exists(folder / "other"));
  EXPECT_NO_THROW(LeftoverModelCleanup::removeLeftoverIfPresent(folder.path()));
}

}  // namespace
}  // namespace zandurex
