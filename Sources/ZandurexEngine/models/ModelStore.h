#pragma once
// The installed models as the engines see them: where a pinned snapshot lies
// when it is installed, and the install itself (download, size and digest
// checks, the test load of the new files, the atomic swap). PinnedModelStore
// is the one over the pinned-model installer.
#include <filesystem>
#include <optional>
#include <stop_token>

#include "models/PinnedModelManifest.h"
#include "downloads/ProgressCallback.h"

namespace zandurex {

class ModelStore {
 public:
  enum class Lock {
    crossProcess,  // installs of the transducer, vocabulary and speaker models queue on the download lock
    none,          // the voice-activity model goes straight to the installer
  };

  virtual ~ModelStore() = default;

  // The installed folder when the snapshot's receipt and files are in place;
  // no network, no lock. Any thread.
  virtual std::optional<std::filesystem::path> installedFolder(const PinnedModelManifest& model) const = 0;

  // Makes sure the snapshot is installed and answers its folder; reports 1.0
  // once when it already was. Blocks; throws the installer's and downloader's
  // errors, or CancellationError when stopped. Any thread but the main one.
  virtual std::filesystem::path install(const PinnedModelManifest& model, const ProgressCallback& progress,
                                        std::stop_token stop, Lock lock) const = 0;

  // Deletes the snapshot's installed folder, waiting for the download lock so
  // that no install of another process is cut short; nothing installed is no
  // error. Throws the manifest's validation failure or a file-system error.
  virtual void uninstall(const PinnedModelManifest& model) const = 0;
};

}  // namespace zandurex
