#pragma once
// sherpa-onnx ends the whole process on a model whose content it cannot use.
// A model is therefore test-loaded somewhere that may die (the model probe,
// a child process) before this process loads it: the installer checks every
// finished snapshot before it replaces the installed one, and the
// recognisers check a folder that never went through the installer.
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "models/PinnedModelManifest.h"
#include "process/ProcessRunner.h"

namespace zandurex {

struct SherpaModelFiles;
struct SherpaDecoding;
struct WhisperModelFiles;

// One test load: the probe's command line (ModelProbeProgram).
struct ModelLoadRequest {
  std::vector<std::string> arguments;
  std::string subject;  // the folder or file named in a failure

  static ModelLoadRequest forRecognizer(const SherpaModelFiles& files, int threads, const SherpaDecoding& decoding,
                                        const std::string& language);
  static ModelLoadRequest forWhisper(const WhisperModelFiles& files, int threads);

  // The snapshot in `folder`: a "parakeet" transducer (int8 files first) as
  // one greedy single-thread recogniser, a "silero" voice-activity model or
  // a "speaker" embedder. None for a kind that is not loaded here; empty
  // arguments when the snapshot lacks a file its kind needs.
  static std::optional<ModelLoadRequest> forSnapshot(const PinnedModelManifest& manifest,
                                                     const std::filesystem::path& folder);
};

// The test load died, timed out, or could not be run: the model is refused.
class ModelCheckFailure : public std::runtime_error {
 public:
  ModelCheckFailure(const std::string& subject, const std::string& reason)
      : std::runtime_error("проверочная загрузка модели " + subject + " не удалась: " + reason) {}
};

class ModelLoadCheck {
 public:
  enum class Verdict {
    loaded,
    refused,  // the library declined the model cleanly: loading it here fails without ending the process
  };

  // `program` is the probe (zandurex-model-probe); a load taking longer than
  // `limit` counts as failed.
  ModelLoadCheck(ProcessRunner& runner, std::filesystem::path program,
                 std::chrono::seconds limit = std::chrono::seconds(300));

  // Returns when loading the model cannot end this process. Throws
  // ModelCheckFailure otherwise, CancellationError on a stop request. Blocks
  // while the child loads the model (seconds for a large one); any thread.
  Verdict verify(const ModelLoadRequest& request, std::stop_token stop = {}) const;

  // The installer's check: throws PinnedModelInstaller::Failure::unusableModel
  // unless the snapshot loaded, or CancellationError. A manifest of a kind
  // this application does not load passes unchecked; an .onnx file that is
  // no ONNX model is refused without a child.
  void operator()(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                  std::stop_token stop) const;

  // The probe installed beside the running program.
  static std::filesystem::path besideThisProgram();

 private:
  ProcessRunner& runner_;
  std::filesystem::path program_;
  std::chrono::seconds limit_;
};

}  // namespace zandurex
