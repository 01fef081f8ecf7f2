#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>

#include "models/ModelDownloadLock.h"
#include "models/ModelStore.h"
#include "models/PinnedModelInstaller.h"

namespace zandurex {

// The model store over the pinned-model installer: a snapshot counts as
// installed when the installer finds its receipt and files, and installs
// that ask for it queue on the cross-process download lock first. Both
// parts are borrowed and must outlive the store. Any thread.
class PinnedModelStore : public ModelStore {
 public:
  PinnedModelStore(const PinnedModelInstaller& installer, const ModelDownloadLock& downloadLock);

  std::optional<std::filesystem::path> installedFolder(const PinnedModelManifest& model) const override;
  std::filesystem::path install(const PinnedModelManifest& model, const ProgressCallback& progress,
                                std::stop_token stop, Lock lock) const override;
  void uninstall(const PinnedModelManifest& model) const override;

 private:
  const PinnedModelInstaller& installer_;
  const ModelDownloadLock& downloadLock_;
};

}  // namespace zandurex
