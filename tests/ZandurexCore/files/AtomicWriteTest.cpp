#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "files/AtomicWrite.h"

namespace zandurex {
namespace {

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporary) {
  test::TemporaryFolder folder;
  const auto file = folder.path() / "queue.json";
  test::writeFile(file, "old and longer contents");
  ASSERT_TRUE(writeFileAtomically(file, "[]"));
  EXPECT_EQ(test::readFile(file), "[]");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicWrite, NewFileIsTheOwnersOnly) {
  test::TemporaryFolder folder;
  const auto file = folder.path() / "fresh.json";
  ASSERT_TRUE(writeFileAtomically(file, "{}"));
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(AtomicWrite, MissingFolderFailsWithoutTouchingAnything) {
  test::TemporaryFolder folder;
  EXPECT_FALSE(writeFileAtomically(folder.path() / "absent" / "file.json", "{}"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "absent"));
}

}  // namespace
}  // namespace zandurex
