#include "downloads/FileChecksum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

struct ChecksumRow {
  std::string name;
  std::size_t zeros;
  std::string digest;
};

class FileChecksumTest : public testing::TestWithParam<ChecksumRow> {};

TEST_P(FileChecksumTest, DigestIsLowercaseHex) {
  test::TemporaryFolder folder;
  const auto file = folder / "data";
  std::ofstream(file, std::ios::binary) << std::string(GetParam().zeros, '\0');
  EXPECT_EQ(FileChecksum::sha256Hex(file), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FileChecksumTest,
    testing::ValuesIn(std::vector<ChecksumRow>{
        {"Empty", 0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"ExactlyOneBlock", 1 << 20, "30e14955ebf1352266dc2ff8067e68104607e750abb9d3b36582b8af909fcb58"},
    }),
    [](const auto& info) { return info.param.name; });

TEST(FileChecksum, MissingFileOrFolderThrows) {
  test::TemporaryFolder folder;
  EXPECT_THROW(FileChecksum::sha256Hex(folder / "missing"), std::filesystem::filesystem_error);
  EXPECT_THROW(FileChecksum::sha256Hex(folder.path()), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace zandurex
