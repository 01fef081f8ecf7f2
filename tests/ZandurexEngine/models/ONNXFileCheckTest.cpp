#include "models/ONNXFileCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

struct FileRow {
  std::string name;
  std::optional<std::string> content;  // none: no file
  bool looksLikeOnnx;
};

class ONNXFileCheckTest : public testing::TestWithParam<FileRow> {};

TEST_P(ONNXFileCheckTest, FirstByteDecides) {
  test::TemporaryFolder folder;
  const auto file = folder / "model.onnx";
  if (GetParam().content) std::ofstream(file, std::ios::binary) << *GetParam().content;
  EXPECT_EQ(ONNXFileCheck::looksLikeONNX(file), GetParam().looksLikeOnnx);
}

INSTANTIATE_TEST_SUITE_P(Files, ONNXFileCheckTest,
                         testing::ValuesIn(std::vector<FileRow>{
                             {"Empty", "", false},
                             {"Text", "hello", false},
                             {"Missing", std::nullopt, false},
                             {"ProtobufStart", std::string("\x08garbage"), true},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
