#include "models/ModelCacheReadiness.h"

#include "app/AppIdentity.h"
#include "concurrency/CancellationError.h"
#include "models/PinnedModelInstaller.h"

namespace zandurex {

namespace {

// An installer that can only answer whether something is installed.
PinnedModelInstaller checkingInstaller(const std::filesystem::path& root) {
  return PinnedModelInstaller(
      root, [](const std::string&, std::stop_token, const ProgressCallback&) -> RangeResumableDownloader::Result {
        throw CancellationError();
      });
}

}  // namespace

std::filesystem::path ModelCacheReadiness::defaultCacheRoot() {
  return AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) / "SpeechModels";
}

bool ModelCacheReadiness::isInstalled(const PinnedModelManifest& manifest, const std::filesystem::path& root) {
  return checkingInstaller(root).isInstalled(manifest);
}

std::optional<std::filesystem::path> ModelCacheReadiness::installedDirectory(const PinnedModelManifest& manifest,
                                                                             const std::filesystem::path& root) {
  return checkingInstaller(root).installedFolder(manifest);
}

}  // namespace zandurex
