#pragma once
// Pinned manifests with only the fields the engines read; sizes and digests
// are the installer's business and stay empty.
#include <optional>
#include <string>
#include <vector>

#include "models/PinnedModelManifest.h"

namespace zandurex::test {

inline PinnedModelManifest pinnedModel(std::string id, std::string repository, std::string revision,
                                       std::string cacheFolder, std::string modelDirectory,
                                       std::optional<std::string> downloadBase = {},
                                       const std::vector<std::string>& files = {}) {
  PinnedModelManifest manifest;
  manifest.id = std::move(id);
  manifest.repository = std::move(repository);
  manifest.revision = std::move(revision);
  manifest.cacheFolder = std::move(cacheFolder);
  manifest.modelDirectory = std::move(modelDirectory);
  manifest.downloadBase = std::move(downloadBase);
  for (const std::string& path : files) manifest.files.push_back({path, 0, ""});
  return manifest;
}

}  // namespace zandurex::test
