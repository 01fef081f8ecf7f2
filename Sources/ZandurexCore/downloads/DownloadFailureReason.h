#pragma once

#include <exception>
#include <string>

namespace zandurex {

// An error that knows which "downloads.failure." key describes it.
class DownloadFailureReasoning {
 public:
  virtual ~DownloadFailureReasoning() = default;
  virtual std::string downloadFailureReasonKey() const = 0;
};

// Turns any download or install error into the localisation key of the
// reason the user sees: the error's own key, "downloads.failure.network" for
// transport errors, "downloads.failure.diskFull" for a full disk (ENOSPC),
// otherwise "downloads.failure.unknown". Never fails.
class DownloadFailureReason {
 public:
  DownloadFailureReason() = delete;

  static std::string key(const std::exception_ptr& error);
};

}  // namespace zandurex
