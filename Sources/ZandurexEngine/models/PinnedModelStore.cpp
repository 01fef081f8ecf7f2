#include "models/PinnedModelStore.h"

namespace zandurex {

PinnedModelStore::PinnedModelStore(const PinnedModelInstaller& installer, const ModelDownloadLock& downloadLock)
    : installer_(installer), downloadLock_(downloadLock) {}

std::optional<std::filesystem::path> PinnedModelStore::installedFolder(const PinnedModelManifest& model) const {
  return installer_.installedFolder(model);
}

std::filesystem::path PinnedModelStore::install(const PinnedModelManifest& model, const ProgressCallback& progress,
                                                std::stop_token stop, Lock lock) const {
  // The installer looks for an installed snapshot first, so one that another
  // process finished while this one waited for the lock is not fetched again.
  const auto installed = [&] { return installer_.install(model, stop, progress); };
  if (lock == Lock::none) return installed();
  return downloadLock_.whileLocked(stop, installed);
}

void PinnedModelStore::uninstall(const PinnedModelManifest& model) const {
  downloadLock_.whileLocked(std::stop_token(), [&] { installer_.uninstall(model); });
}

}  // namespace zandurex
