// The test load in the probe's child process: a model that makes sherpa-onnx
// end its process ends only the probe, and this process refuses the model.
#include "models/ModelLoadCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "models/ModelProbeProgram.h"
#include "onnx/SherpaModelFiles.h"
#include "onnx/SherpaRecognizer.h"
#include "onnx/SherpaRecognizerError.h"
#include "onnx/SherpaWhisperRecognizer.h"
#include "process/PosixProcessRunner.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

// A copy of the tiny transducer whose tokens.txt lacks its last line (the
// blank): the library then ends the process with status 255.
void brokenModel(const TemporaryFolder& folder) {
  for (const char* name : {"encoder.onnx", "decoder.onnx", "joiner.onnx"}) {
    std::filesystem::copy_file(sherpaModel(std::string("nemo-transducer/") + name), folder / name);
  }
  std::ifstream in(sherpaModel("nemo-transducer/tokens.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.pop_back();
  std::ofstream out(folder / "tokens.txt");
  for (const std::string& line : lines) out << line << '\n';
}

class ModelProbeTest : public testing::Test {
 protected:
  PosixProcessRunner runner;
  const ModelLoadCheck check{runner, modelProbe()};
};

ModelLoadRequest transducerRequest(const std::filesystem::path& folder) {
  return ModelLoadRequest::forRecognizer(SherpaModelFiles::inDirectory(folder), 1, SherpaDecoding::greedy(), "");
}

TEST_F(ModelProbeTest, SoundModelLoads) {
  EXPECT_EQ(check.verify(transducerRequest(sherpaModel("nemo-tdt"))), ModelLoadCheck::Verdict::loaded);
}

TEST_F(ModelProbeTest, ModelThatEndsTheProcessIsRefused) {
  const TemporaryFolder folder;
  brokenModel(folder);
  try {
    check.verify(transducerRequest(folder.path()));
    FAIL() << "no error";
  } catch (const ModelCheckFailure& failure) {
    const std::string text = failure.what();
    EXPECT_NE(text.find(folder.path().string()), std::string::npos) << text;
    EXPECT_NE(text.find("код выхода 255"), std::string::npos) << text;
  }
}

TEST_F(ModelProbeTest, RecognizerOverAnUncheckedFolderRefusesInsteadOfDying) {
  const TemporaryFolder folder;
  brokenModel(folder);
  EXPECT_THROW(SherpaRecognizer(folder.path(), 1, SherpaDecoding::greedy(), "", &check), ModelCheckFailure);
}

TEST_F(ModelProbeTest, CleanRefusalByTheLibraryIsLeftToTheCaller) {
  // A missing file is refused by the library without ending the process.
  ModelLoadRequest request = transducerRequest(sherpaModel("nemo-transducer"));
  request.arguments[1] = "/nonexistent/encoder.onnx";
  EXPECT_EQ(check.verify(request), ModelLoadCheck::Verdict::refused);
}

TEST_F(ModelProbeTest, ProbeThatCannotRunRefusesTheModel) {
  const ModelLoadCheck missing(runner, "/nonexistent/zandurex-model-probe");
  EXPECT_THROW(missing.verify(transducerRequest(sherpaModel("nemo-transducer"))), ModelCheckFailure);
}

TEST_F(ModelProbeTest, DamagedWhisperFilesNeverReachThisProcess) {
  const TemporaryFolder folder;
  for (const char* name : {"tiny-encoder.int8.onnx", "tiny-decoder.int8.onnx", "tiny-tokens.txt"}) {
    std::ofstream(folder / name) << "<html>not a model</html>";
  }
  try {
    SherpaWhisperRecognizer(folder.path(), 1, &check);
    FAIL() << "no error";
  } catch (const ModelCheckFailure&) {
  } catch (const SherpaRecognizerError& error) {
    EXPECT_EQ(error.kind(), SherpaRecognizerError::Kind::recognizerNotCreated);
  }
}

TEST(ModelProbeProgramTest, ArgumentsThatAreNoRequestAreAUsageError) {
  const std::vector<std::vector<std::string>> cases{
      {}, {"transducer"}, {"whisper", "a", "b"}, {"parakeet", "x"}, {"vad"}, {"speaker", "a", "b"}};
  for (const auto& arguments : cases) EXPECT_EQ(ModelProbeProgram::run(arguments), ModelProbeProgram::kUsage);
}

}  // namespace
}  // namespace zandurex::test
