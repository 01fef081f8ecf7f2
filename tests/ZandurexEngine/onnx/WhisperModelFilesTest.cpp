#include "onnx/WhisperModelFiles.h"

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

const std::string kMissing = ": нет пары *-encoder.int8.onnx и *-decoder.int8.onnx с *-tokens.txt";

struct WhisperCase {
  std::string name;
  std::vector<std::string> present;
  std::optional<std::vector<std::string>> expected;  // encoder, decoder, tokens
};

void PrintTo(const WhisperCase& row, std::ostream* out) { *out << row.name; }

class WhisperModelFilesTest : public testing::TestWithParam<WhisperCase> {};

TEST_P(WhisperModelFilesTest, FindsTheInt8PairWithTokens) {
  const WhisperCase& row = GetParam();
  const TemporaryFolder folder;
  for (const std::string& name : row.present) std::ofstream(folder / name) << "x";

  if (!row.expected) {
    try {
      WhisperModelFiles::inDirectory(folder.path());
      FAIL() << "no error";
    } catch (const SherpaRecognizerError& error) {
      EXPECT_EQ(std::string(error.what()), "Не найдены файлы модели в " + folder.path().string() + kMissing);
    }
    return;
  }
  const auto& names = *row.expected;
  const WhisperModelFiles expected{(folder / names[0]).string(), (folder / names[1]).string(),
                                   (folder / names[2]).string()};
  EXPECT_EQ(WhisperModelFiles::inDirectory(folder.path()), expected);
}

const WhisperCase kWhisperCases[] = {
    {"SharedPrefix",
     {"small-encoder.int8.onnx", "small-decoder.int8.onnx", "small-tokens.txt"},
     std::vector<std::string>{"small-encoder.int8.onnx", "small-decoder.int8.onnx", "small-tokens.txt"}},
    {"PrefixesAreNotCompared",
     {"a-encoder.int8.onnx", "b-decoder.int8.onnx", "c-tokens.txt"},
     std::vector<std::string>{"a-encoder.int8.onnx", "b-decoder.int8.onnx", "c-tokens.txt"}},
    {"PlainFilesAreNotAccepted", {"small-encoder.onnx", "small-decoder.onnx", "small-tokens.txt"}, std::nullopt},
    {"MissingTokens", {"small-encoder.int8.onnx", "small-decoder.int8.onnx"}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Folders, WhisperModelFilesTest, testing::ValuesIn(kWhisperCases),
                         [](const testing::TestParamInfo<WhisperCase>& info) { return info.param.name; });

TEST(WhisperModelFilesTest, MissingFolderIsMissingModelNotAFileSystemError) {
  const std::string folder = "/nonexistent/whisper";
  try {
    WhisperModelFiles::inDirectory(folder);
    FAIL() << "no error";
  } catch (const SherpaRecognizerError& error) {
    EXPECT_EQ(std::string(error.what()), "Не найдены файлы модели в " + folder + kMissing);
  }
}

}  // namespace
}  // namespace zandurex::test
