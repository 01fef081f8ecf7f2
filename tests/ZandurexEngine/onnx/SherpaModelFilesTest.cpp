#include "onnx/SherpaModelFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "onnx/SherpaRecognizerError.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

// Expected files are names inside the folder; an empty joiner means Canary.
struct FilesCase {
  std::string name;
  std::vector<std::string> present;
  std::optional<std::vector<std::string>> expected;  // encoder, decoder[, joiner]
  std::string failureTail;                           // after the folder's path
};

void PrintTo(const FilesCase& row, std::ostream* out) { *out << row.name; }

class SherpaModelFilesTest : public testing::TestWithParam<FilesCase> {};

TEST_P(SherpaModelFilesTest, PrefersInt8RoleByRole) {
  const FilesCase& row = GetParam();
  const TemporaryFolder folder;
  for (const std::string& name : row.present) std::ofstream(folder / name) << "x";
  const auto full = [&](const std::string& name) { return (folder / name).string(); };

  if (!row.expected) {
    try {
      SherpaModelFiles::inDirectory(folder.path());
      FAIL() << "no error";
    } catch (const SherpaRecognizerError& error) {
      EXPECT_EQ(error.kind(), SherpaRecognizerError::Kind::modelsMissing);
      EXPECT_EQ(std::string(error.what()), "Не найдены файлы модели в " + folder.path().string() + row.failureTail);
    }
    return;
  }
  const SherpaModelFiles files = SherpaModelFiles::inDirectory(folder.path());
  EXPECT_EQ(files.tokens, full("tokens.txt"));
  const std::vector<std::string>& names = *row.expected;
  if (names.size() == 3) {
    EXPECT_EQ(files.kind, SherpaModelKind(SherpaTransducerFiles{full(names[0]), full(names[1]), full(names[2])}));
  } else {
    EXPECT_EQ(files.kind, SherpaModelKind(SherpaCanaryFiles{full(names[0]), full(names[1])}));
  }
}

const FilesCase kFilesCases[] = {
    {"MixedInt8AndPlainFiles",
     {"tokens.txt", "encoder.int8.onnx", "encoder.onnx", "decoder.int8.onnx", "joiner.onnx"},
     std::vector<std::string>{"encoder.int8.onnx", "decoder.int8.onnx", "joiner.onnx"},
     ""},
    {"PlainFilesOnly",
     {"tokens.txt", "encoder.onnx", "decoder.onnx", "joiner.onnx"},
     std::vector<std::string>{"encoder.onnx", "decoder.onnx", "joiner.onnx"},
     ""},
    {"EncoderAndDecoderWithoutJoinerIsCanary",
     {"tokens.txt", "encoder.onnx", "decoder.int8.onnx"},
     std::vector<std::string>{"encoder.onnx", "decoder.int8.onnx"},
     ""},
    {"MissingTokensNamesTheTokensFile",
     {"encoder.onnx", "decoder.onnx", "joiner.onnx"},
     std::nullopt,
     "/tokens.txt"},
    {"JoinerAloneIsNoModel", {"tokens.txt", "joiner.onnx"}, std::nullopt,
     ": нет ни encoder/decoder/joiner, ни encoder/decoder"},
    {"EmptyFolderNamesTheTokensFile", {}, std::nullopt, "/tokens.txt"},
};

INSTANTIATE_TEST_SUITE_P(Folders, SherpaModelFilesTest, testing::ValuesIn(kFilesCases),
                         [](const testing::TestParamInfo<FilesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
