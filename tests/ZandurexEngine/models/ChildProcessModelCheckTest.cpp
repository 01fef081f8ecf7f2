// The test load in a child process: a model that makes sherpa-onnx end its
// process ends only the checker, and this process refuses the model.
#include "models/ChildProcessModelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "models/ModelCheckProgram.h"
#include "onnx/SherpaModelFiles.h"
#include "onnx/SherpaRecognizer.h"
#include "onnx/SherpaRecognizerError.h"
#include "onnx/SherpaWhisperRecognizer.h"

namespace zandurex::test {
namespace {

// A copy of the tiny transducer whose tokens.txt lacks its last line (the
// blank): the library then ends the process with status 255.
void brokenModel(const ScratchFolder& folder) {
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

ModelLoadRequest transducerRequest(const std::filesystem::path& folder) {
  return ModelLoadRequest::forRecognizer(SherpaModelFiles::inDirectory(folder), 1, SherpaDecoding::greedy(), "");
}

TEST(ChildProcessModelCheckTest, SoundModelPasses) {
  const ChildProcessModelCheck check(modelChecker());
  EXPECT_NO_THROW(check.verify(transducerRequest(sherpaModel("nemo-tdt"))));
}

TEST(ChildProcessModelCheckTest, ModelThatEndsTheProcessIsRefused) {
  const ScratchFolder folder("broken-model");
  brokenModel(folder);
  const ChildProcessModelCheck check(modelChecker());
  try {
    check.verify(transducerRequest(folder.path()));
    FAIL() << "no error";
  } catch (const ModelCheckFailure& failure) {
    const std::string text = failure.what();
    EXPECT_NE(text.find(folder.path().string()), std::string::npos) << text;
    EXPECT_NE(text.find("код выхода 255"), std::string::npos) << text;
  }
}

TEST(ChildProcessModelCheckTest, RecognizerOverAnUncheckedFolderRefusesInsteadOfDying) {
  const ScratchFolder folder("broken-recognizer");
  brokenModel(folder);
  const ChildProcessModelCheck check(modelChecker());
  EXPECT_THROW(SherpaRecognizer(folder.path(), 1, SherpaDecoding::greedy(), "", &check), ModelCheckFailure);
}

TEST(ChildProcessModelCheckTest, CleanRefusalByTheLibraryIsLeftToTheCaller) {
  // A missing file is refused by the library without ending the process.
  ModelLoadRequest request = transducerRequest(sherpaModel("nemo-transducer"));
  request.arguments[1] = "/nonexistent/encoder.onnx";
  const ChildProcessModelCheck check(modelChecker());
  EXPECT_NO_THROW(check.verify(request));
}

TEST(ChildProcessModelCheckTest, CheckerThatCannotRunRefusesTheModel) {
  const ChildProcessModelCheck check("/nonexistent/zandurex-model-check");
  EXPECT_THROW(check.verify(transducerRequest(sherpaModel("nemo-transducer"))), ModelCheckFailure);
}

TEST(ChildProcessModelCheckTest, DamagedWhisperFilesNeverReachThisProcess) {
  const ScratchFolder folder("broken-whisper");
  for (const char* name : {"tiny-encoder.int8.onnx", "tiny-decoder.int8.onnx", "tiny-tokens.txt"}) {
    std::ofstream(folder / name) << "<html>not a model</html>";
  }
  const ChildProcessModelCheck check(modelChecker());
  try {
    SherpaWhisperRecognizer(folder.path(), 1, &check);
    FAIL() << "no error";
  } catch (const ModelCheckFailure&) {
  } catch (const SherpaRecognizerError& error) {
    EXPECT_EQ(error.kind(), SherpaRecognizerError::Kind::recognizerNotCreated);
  }
}

TEST(ModelCheckProgramTest, ArgumentsThatAreNoRequestAreAUsageError) {
  const std::vector<std::vector<std::string>> cases{{}, {"transducer"}, {"whisper", "a", "b"}, {"parakeet", "x"}};
  for (const auto& arguments : cases) EXPECT_EQ(ModelCheckProgram::run(arguments), ModelCheckProgram::kUsage);
}

}  // namespace
}  // namespace zandurex::test
