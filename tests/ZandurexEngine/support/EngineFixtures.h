#pragma once
// Where the build put the generated fixtures (tests/fixtures makes them): the
// speech recordings, the random sherpa-onnx models and the model checker.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zandurex::test {

inline std::string speechFixture(const std::string& name) {
  return std::string(ZANDUREX_SPEECH_FIXTURES) + "/" + name;
}

inline std::string sherpaModel(const std::string& relativePath) {
  return std::string(ZANDUREX_SHERPA_MODELS) + "/" + relativePath;
}

inline std::filesystem::path modelChecker() { return ZANDUREX_MODEL_CHECKER; }

// A fresh empty folder under the temporary folder, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("zandurex-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace zandurex::test
