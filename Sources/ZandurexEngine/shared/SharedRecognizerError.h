#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zandurex {

class SharedRecognizerError : public std::runtime_error {
 public:
  enum class Kind { onnxModelMissing, notPrepared };

  // The ONNX engine is selected but its folder holds no complete model.
  static SharedRecognizerError onnxModelMissing(const std::filesystem::path& expectedAt) {
    return SharedRecognizerError(Kind::onnxModelMissing,
                                 "выбран движок ONNX, но модели нет — положите её в " + expectedAt.string());
  }
  static SharedRecognizerError notPrepared() {
    return SharedRecognizerError(Kind::notPrepared, "SharedRecognizer.prepare() ещё не позвали или он не завершился");
  }

  Kind kind() const { return kind_; }

 private:
  SharedRecognizerError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

  Kind kind_;
};

}  // namespace zandurex
