#pragma once
// The manager's private records, shared by its two source files.
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "downloads/DownloadManager.h"

namespace zandurex {

// The one-shot completion of a waiting caller, with the handler that
// withdraws it when the caller's cancellation fires; both end together.
struct DownloadManager::Continuation {
  std::function<void(bool)> completion;
  std::optional<std::stop_callback<std::function<void()>>> handler;
};

// A job's running download: its cancellation, and the steps that wait for
// its end. Main thread only.
struct DownloadManager::JobTask {
  std::stop_source stop;
  bool ended = false;
  std::vector<std::function<void(DownloadManager&)>> onEnd;
};

// A running removal and the callers waiting for it.
struct DownloadManager::Removal {
  std::vector<std::function<void()>> waiting;
};

bool isCancellation(const std::exception_ptr& error);

}  // namespace zandurex
