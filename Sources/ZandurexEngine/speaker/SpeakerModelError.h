#pragma once
#include <stdexcept>
#include <string>

namespace zandurex {

// Failures of the speaker-model loaders.
class SpeakerModelError : public std::runtime_error {
 public:
  enum class Kind {
    modelNotInstalled,  // the model's files are not in the model cache
    modelNotOpened,     // the files are there, but no engine opens on them
  };

  static SpeakerModelError modelNotInstalled() {
    return SpeakerModelError(Kind::modelNotInstalled, "модель говорящих не установлена");
  }
  static SpeakerModelError modelNotOpened() {
    return SpeakerModelError(Kind::modelNotOpened, "модель говорящих не открылась");
  }

  Kind kind() const { return kind_; }

 private:
  SpeakerModelError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

  Kind kind_;
};

}  // namespace zandurex
