// The statically linked llama.cpp starts its backend, refuses model files it
// cannot use without ending the process, and routes its log to our callback.
#include <llama.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

// What llama.cpp logged at WARN or above; nothing reaches stderr.
struct CapturedLog {
  std::mutex mutex;
  std::vector<std::string> problems;

  static void record(ggml_log_level level, const char* text, void* self) {
    if (level != GGML_LOG_LEVEL_WARN && level != GGML_LOG_LEVEL_ERROR) return;
    auto* log = static_cast<CapturedLog*>(self);
    const std::lock_guard lock(log->mutex);
    log->problems.emplace_back(text);
  }
};

class LlamaBackendTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    llama_log_set(&CapturedLog::record, &capturedLog);
    llama_backend_init();
  }
  static void TearDownTestSuite() {
    llama_backend_free();
    llama_log_set(nullptr, nullptr);
  }

  static inline CapturedLog capturedLog;
};

TEST_F(LlamaBackendTest, ReportsTheCpuFeatures) {
  const std::string info = llama_print_system_info();
  EXPECT_NE(info.find("CPU"), std::string::npos) << info;
}

struct RefusedFile {
  std::string name;
  std::string content;
  bool exists;  // false: no file at all
};

void PrintTo(const RefusedFile& row, std::ostream* out) { *out << row.name; }

class LlamaRefusedModelTest : public LlamaBackendTest, public testing::WithParamInterface<RefusedFile> {};

TEST_P(LlamaRefusedModelTest, LoadReturnsNull) {
  const RefusedFile& row = GetParam();
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / (row.name + ".gguf");
  std::filesystem::remove(path);
  if (row.exists) std::ofstream(path, std::ios::binary) << row.content;
  capturedLog.problems.clear();

  llama_model_params params = llama_model_default_params();
  params.n_gpu_layers = 0;
  const std::unique_ptr<llama_model, decltype(&llama_model_free)> model(
      llama_model_load_from_file(path.c_str(), params), &llama_model_free);

  EXPECT_EQ(model, nullptr);
  EXPECT_FALSE(capturedLog.problems.empty());
  std::filesystem::remove(path);
}

const RefusedFile kRefusedFiles[] = {
    {"MissingFile", "", false},
    {"EmptyFile", "", true},
    {"NotAModel", "This is a text file, not a GGUF model.\n", true},
    {"TruncatedHeader", std::string("GGUF\x03\x00\x00\x00", 8), true},
};

INSTANTIATE_TEST_SUITE_P(Files, LlamaRefusedModelTest, testing::ValuesIn(kRefusedFiles),
                         [](const testing::TestParamInfo<RefusedFile>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
