#pragma once
// Where the build put the generated fixtures (tests/fixtures makes them): the
// speech recordings, the random sherpa-onnx models and the model probe.
#include <filesystem>
#include <string>

namespace zandurex::test {

inline std::string speechFixture(const std::string& name) {
  return std::string(ZANDUREX_SPEECH_FIXTURES) + "/" + name;
}

inline std::string sherpaModel(const std::string& relativePath) {
  return std::string(ZANDUREX_SHERPA_MODELS) + "/" + relativePath;
}

inline std::filesystem::path modelProbe() { return ZANDUREX_MODEL_PROBE; }

}  // namespace zandurex::test
