#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "downloads/DownloadFailureReason.h"
#include "downloads/ProgressCallback.h"
#include "downloads/RangeResumableDownloader.h"
#include "models/PinnedModelManifest.h"

namespace zandurex {

// Puts the snapshot of one pinned manifest onto the disk as
// root/cacheFolder/modelDirectory, and answers whether that folder holds
// exactly that snapshot. Files are downloaded one by one into a staging
// folder beside the final one, each proved by type, size and SHA-256 as it
// arrives; the finished snapshot gets its receipt, is test-loaded, and only
// then replaces the final folder in one swap (the old folder is put back if
// the swap fails). The final folder therefore holds the old snapshot or the
// whole new one, never a part.
//
// Threading: install() blocks the calling thread (a worker) and honours the
// stop token between steps; the progress function is called from that thread.
// isInstalled() reads one small file and one attribute per file.
class PinnedModelInstaller {
 public:
  // Downloads one file; the returned file belongs to the installer.
  using Fetch = std::function<RangeResumableDownloader::Result(const std::string& url, std::stop_token stop,
                                                               const ProgressCallback& progress)>;
  // Puts `pending` in place of `final`, keeping the old folder under
  // `backupName` in the same parent while it works.
  using Replace = std::function<void(const std::filesystem::path& final, const std::filesystem::path& pending,
                                     const std::string& backupName)>;
  using RemoveBackup = std::function<void(const std::filesystem::path& backup)>;
  // Proves the finished snapshot usable before it replaces anything; throws
  // (Failure::unusableModel) when it is not.
  using LoadCheck = std::function<void(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                                       std::stop_token stop)>;

  struct Failure : std::runtime_error, DownloadFailureReasoning {
    enum class Kind {
      httpStatus,        // status
      sizeMismatch,      // path, expected, actual
      checksumMismatch,  // path
      reservedPath,      // path
      nonRegularFile,    // path
      invalidTotalSize,
      rollbackFailed,
      unusableModel,     // the snapshot failed its test load; path names the model folder
    };

    static Failure httpStatus(int status);
    static Failure sizeMismatch(std::string path, std::int64_t expected, std::int64_t actual);
    static Failure checksumMismatch(std::string path);
    static Failure reservedPath(std::string path);
    static Failure nonRegularFile(std::string path);
    static Failure invalidTotalSize();
    static Failure rollbackFailed();
    static Failure unusableModel(std::string path);

    // "downloads.failure.notFound" for 404, "downloads.failure.diskError" for
    // a failed rollback, "downloads.failure.unknown" for other statuses,
    // "downloads.failure.corrupted" for everything else.
    std::string downloadFailureReasonKey() const override;

    friend bool operator==(const Failure& lhs, const Failure& rhs) {
      return lhs.kind == rhs.kind && lhs.status == rhs.status && lhs.path == rhs.path &&
             lhs.expected == rhs.expected && lhs.actual == rhs.actual;
    }

    Kind kind;
    int status = 0;
    std::string path;
    std::int64_t expected = 0;
    std::int64_t actual = 0;

   private:
    Failure(Kind kind, std::string message);
  };

  // The receipt's name; a manifest may not list it.
  static constexpr std::string_view receiptName = ".zandurex-snapshot.json";

  PinnedModelInstaller(std::filesystem::path root, Fetch fetch, Replace replace = renameReplace,
                       RemoveBackup removeBackup = removeFolder, LoadCheck loadCheck = {});

  // Never throws: an invalid manifest, a missing or foreign receipt, or any
  // file of another size (a symbolic link counts by its own size) is false.
  bool isInstalled(const PinnedModelManifest& manifest) const;
  // The final folder when isInstalled, else none.
  std::optional<std::filesystem::path> installedFolder(const PinnedModelManifest& manifest) const;

  // Returns the final folder. Throws PinnedModelManifest::Failure, Failure,
  // CancellationError, fetch's errors or file-system errors, unchanged; on
  // every failure the staging and pending folders are gone and the final
  // folder keeps what it held.
  std::filesystem::path install(const PinnedModelManifest& manifest, std::stop_token stop,
                                const ProgressCallback& progress = {}) const;

  // Deletes the manifest's installed folder: first renamed aside, so it
  // stops counting as installed at once, then removed. Throws the
  // manifest's validation Failure or a file-system error; nothing installed
  // is no error.
  void uninstall(const PinnedModelManifest& manifest) const;

  std::filesystem::path finalFolder(const PinnedModelManifest& manifest) const;
  const std::filesystem::path& root() const { return root_; }

  // The replacement without a replace-item primitive: the old folder is
  // renamed to the backup name, then the pending one to the final name.
  static void renameReplace(const std::filesystem::path& final, const std::filesystem::path& pending,
                            const std::string& backupName);
  static void removeFolder(const std::filesystem::path& folder);

 private:
  void installFiles(const PinnedModelManifest& manifest, const std::filesystem::path& staging, std::stop_token stop,
                    const ProgressCallback& progress) const;
  void replaceExisting(const std::filesystem::path& final, const std::filesystem::path& pending,
                       const std::filesystem::path& backup, const std::string& backupName) const;

  std::filesystem::path root_;
  Fetch fetch_;
  Replace replace_;
  RemoveBackup removeBackup_;
  LoadCheck loadCheck_;
};

}  // namespace zandurex
