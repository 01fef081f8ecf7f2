#pragma once
// The pinned transducer snapshot on disk: installing it through the model
// store and loading an installed folder (or a developer's folder named by
// ZANDUREX_PARAKEET_DIR) into a recogniser. Static and stateless; any thread
// but the main one, as install and load block.
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>

#include "models/ModelStore.h"
#include "models/PinnedModelManifest.h"
#include "onnx/SherpaRecognizer.h"

namespace zandurex {

class ModelLoadCheck;

class PinnedSnapshots {
 public:
  PinnedSnapshots() = delete;

  static constexpr std::string_view parakeetDirectoryVariable = "ZANDUREX_PARAKEET_DIR";
  // The hub transducer's model directory, looked for inside the override folder.
  static constexpr std::string_view parakeetModelDirectory = "parakeet-tdt-0.6b-v3";
  // Threads of every transducer recogniser.
  static constexpr int recognitionThreads = 2;

  // The installed folder; an installed snapshot costs no lock and no network
  // and reports 1.0 once, otherwise the store installs it under the
  // cross-process download lock. Throws the store's errors.
  static std::filesystem::path install(const ModelStore& store, const PinnedModelManifest& model,
                                       const ProgressCallback& progress, std::stop_token stop);

  // The developer folder, worked out again on every call: when the variable
  // holds a path (an empty value is no override), that folder if it holds a
  // model, else its "parakeet-tdt-0.6b-v3" folder if there is one.
  static std::optional<std::filesystem::path> parakeetDirectoryOverride();

  // Loads the override folder when there is one, else the given installed
  // folder. The override's files never went through the installer: they are
  // test-loaded through `check` first, and the load writes one line to the
  // system log naming the folder. Throws SherpaRecognizerError or
  // ModelCheckFailure.
  static SherpaRecognizer load(const std::filesystem::path& installedFolder, const ModelLoadCheck& check);
};

}  // namespace zandurex
