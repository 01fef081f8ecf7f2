#pragma once

#include <filesystem>
#include <optional>

#include "models/PinnedModelManifest.h"

namespace zandurex {

// The speech-model cache root, under which every pinned speech model lies,
// and whether a manifest is installed there. Never touches the network.
// Plain functions, any thread.
class ModelCacheReadiness {
 public:
  ModelCacheReadiness() = delete;

  // The application's data folder followed by "SpeechModels"; not created.
  static std::filesystem::path defaultCacheRoot();

  static bool isInstalled(const PinnedModelManifest& manifest, const std::filesystem::path& root);

  // root/cacheFolder/modelDirectory when installed there.
  static std::optional<std::filesystem::path> installedDirectory(const PinnedModelManifest& manifest,
                                                                 const std::filesystem::path& root);
};

}  // namespace zandurex
