#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "downloads/DownloadFailureReason.h"
#include "files/ExclusiveFileLock.h"

namespace zandurex {

// Serialises model installs across every process of the machine on the file
// "model-download.lock" in a given folder. Waiting polls every 100 ms, is
// logged, ends with CancellationError on a stop request and with TimedOut
// after the limit, so a stuck install elsewhere never blocks this one for
// ever. A lock file that cannot be opened lets the body run without the lock.
//
// Not re-entrant: a nested whileLocked on the same file waits for itself.
class ModelDownloadLock {
 public:
  struct TimedOut : std::runtime_error, DownloadFailureReasoning {
    TimedOut() : std::runtime_error("другая установка модели держит блокировку слишком долго") {}
    std::string downloadFailureReasonKey() const override { return "downloads.failure.unknown"; }
  };

  struct Waiting {
    std::chrono::milliseconds poll{100};
    std::chrono::seconds limit{3600};
  };

  // Creates the folder (with its parents) if it can; never throws.
  ModelDownloadLock(std::filesystem::path folder, ExclusiveFileLockOpener open);
  ModelDownloadLock(std::filesystem::path folder, ExclusiveFileLockOpener open, Waiting waiting);

  const std::filesystem::path& lockFile() const { return lockFile_; }

  // Runs the body while holding the lock and returns what it returns; the
  // lock is released however the body ends.
  template <class Body>
  decltype(auto) whileLocked(std::stop_token stop, Body&& body) const {
    const std::unique_ptr<ExclusiveFileLock> held = acquire(stop);
    return body();
  }

 private:
  std::unique_ptr<ExclusiveFileLock> acquire(std::stop_token stop) const;

  std::filesystem::path lockFile_;
  ExclusiveFileLockOpener open_;
  Waiting waiting_;
};

}  // namespace zandurex
