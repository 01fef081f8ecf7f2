#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "resources/FolderResourceBundle.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

class FolderResourceBundleTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandurex-resources-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "resources" / "strings");
    std::ofstream(root / "resources" / "strings" / "en.txt", std::ios::binary) << "menu.quit = Quit\n";
    std::ofstream(root / "secret.txt") << "outside";
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root;
};

TEST_F(FolderResourceBundleTest, ReadsFilesBelowItsFolderOnly) {
  const FolderResourceBundle bundle(root / "resources");
  EXPECT_EQ(bundle.contents("strings/en.txt"), "menu.quit = Quit\n");
  EXPECT_FALSE(bundle.contents("strings/de.txt"));
  EXPECT_FALSE(bundle.contents("../secret.txt"));
  EXPECT_FALSE(bundle.contents("strings/../../secret.txt"));
  EXPECT_FALSE(bundle.contents((root / "secret.txt").string()));
  EXPECT_FALSE(bundle.contents(""));
}

}  // namespace
}  // namespace zandurex
