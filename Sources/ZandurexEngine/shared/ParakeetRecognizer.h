#pragma once
// A self-contained one-shot transducer recogniser: each call makes sure the
// current pinned revision is installed, loads it afresh, recognises the whole
// recording and drops the model. The shared recogniser is the path that keeps
// a model loaded; nothing else in the application builds this one.
// Blocking calls, any thread but the main one; no state between calls.
#include <filesystem>
#include <functional>
#include <stop_token>

#include "models/PinnedModelManifest.h"
#include "onnx/SherpaRecognizer.h"
#include "recognition/SpeechRecognizing.h"
#include "downloads/ProgressCallback.h"

namespace zandurex {

class ModelLoadCheck;
class ModelStore;

class ParakeetRecognizer : public SpeechRecognizing {
 public:
  using Install =
      std::function<std::filesystem::path(const PinnedModelManifest&, const ProgressCallback&, std::stop_token)>;
  using Load = std::function<SherpaRecognizer(const std::filesystem::path&)>;

  ParakeetRecognizer(Install install, Load load, std::function<PinnedModelManifest()> manifestSource);

  // Installs through the model store and loads the installed (or developer)
  // folder; `manifestSource` is the registry's current offer, else its pinned
  // fallback. The referenced objects outlive the recogniser.
  static ParakeetRecognizer standard(const ModelStore& store, const ModelLoadCheck& check,
                                     std::function<PinnedModelManifest()> manifestSource);

  // Audio that cannot be read fails with ParakeetRecognizerError before
  // anything is installed or loaded; install and load errors pass unchanged.
  RecognizedAudio transcribeFile(const std::filesystem::path& file) const override;

 private:
  Install install_;
  Load load_;
  std::function<PinnedModelManifest()> manifestSource_;
};

}  // namespace zandurex
