#pragma once
// The failure of the sherpa-onnx engines.
#include <stdexcept>
#include <string>

namespace zandurex {

class SherpaRecognizerError : public std::runtime_error {
 public:
  enum class Kind { modelsMissing, recognizerNotCreated };

  // Carries a path, or a path followed by a reason.
  static SherpaRecognizerError modelsMissing(const std::string& where) {
    return SherpaRecognizerError(Kind::modelsMissing, "Не найдены файлы модели в " + where);
  }
  static SherpaRecognizerError recognizerNotCreated() {
    return SherpaRecognizerError(Kind::recognizerNotCreated, "sherpa-onnx не смог открыть модель");
  }

  Kind kind() const { return kind_; }

 private:
  SherpaRecognizerError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

  Kind kind_;
};

}  // namespace zandurex
