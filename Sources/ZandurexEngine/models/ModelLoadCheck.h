#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "models/PinnedModelManifest.h"
#include "process/ProcessRunner.h"

namespace zandurex {

// Test-loads a finished snapshot in a child process (the model probe
// program), because sherpa-onnx ends the whole process on a model it cannot
// use. Used as the installer's load check: a snapshot that does not load is
// refused with PinnedModelInstaller::Failure::unusableModel before it can
// replace the installed one.
class ModelLoadCheck {
 public:
  // `program` is the probe (zandurex-model-probe); a load taking longer than
  // `limit` counts as failed.
  ModelLoadCheck(ProcessRunner& runner, std::filesystem::path program,
                 std::chrono::seconds limit = std::chrono::seconds(300));

  // Throws PinnedModelInstaller::Failure::unusableModel, or CancellationError.
  // A manifest of a kind this application does not load passes unchecked.
  void operator()(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                  std::stop_token stop) const;

  // The probe's arguments for the snapshot in `folder`: "transducer" and the
  // encoder, decoder, joiner (int8 files first) and tokens; "vad" or
  // "speaker" and the model file. None for a kind that is not loaded here;
  // an empty list when the snapshot lacks a file its kind needs.
  static std::optional<std::vector<std::string>> probeArguments(const PinnedModelManifest& manifest,
                                                               const std::filesystem::path& folder);

  // The probe installed beside the running program.
  static std::filesystem::path besideThisProgram();

 private:
  ProcessRunner& runner_;
  std::filesystem::path program_;
  std::chrono::seconds limit_;
};

}  // namespace zandurex
