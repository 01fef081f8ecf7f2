#pragma once
// sherpa-onnx ends the whole process on a model whose content it cannot use.
// A model that did not come through the installer's own check is therefore
// test-loaded somewhere that may die (a child process) before this process
// loads it. The request is the checker's command line.
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex {

struct SherpaModelFiles;
struct SherpaDecoding;
struct WhisperModelFiles;

struct ModelLoadRequest {
  std::vector<std::string> arguments;
  std::string subject;  // the folder or file named in a failure

  static ModelLoadRequest forRecognizer(const SherpaModelFiles& files, int threads, const SherpaDecoding& decoding,
                                        const std::string& language);
  static ModelLoadRequest forWhisper(const WhisperModelFiles& files, int threads);
};

// The test load died, or could not be run: the model is refused.
class ModelCheckFailure : public std::runtime_error {
 public:
  ModelCheckFailure(const std::string& subject, const std::string& reason)
      : std::runtime_error("проверочная загрузка модели " + subject + " не удалась: " + reason) {}
};

class ModelLoadCheck {
 public:
  virtual ~ModelLoadCheck() = default;

  // Returns when loading the model cannot end this process: it loaded, or the
  // library refused it cleanly. Throws ModelCheckFailure otherwise. Blocks.
  virtual void verify(const ModelLoadRequest& request) const = 0;
};

}  // namespace zandurex
