#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

#include "downloads/DownloadResource.h"
#include "downloads/ProgressCallback.h"

namespace zandurex {

// Where a resource's job runs: `parallel` starts at once; jobs of one serial
// name run one at a time in order of arrival.
struct DownloadQueue {
  std::optional<std::string> serialName;  // none: parallel

  static DownloadQueue parallel() { return {}; }
  static DownloadQueue serial(std::string name) { return DownloadQueue{std::move(name)}; }

  bool isParallel() const { return !serialName; }
  friend bool operator==(const DownloadQueue&, const DownloadQueue&) = default;
};

// Why a caller waits; only cancelPreloads looks at it.
enum class DownloadPurpose { required, preload };

// How one kind of resource is checked, fetched, stopped and deleted, supplied
// by the resource's owner. Every operation may do its work on any thread and
// calls its completion exactly once, from any thread; the manager hops back to
// the main thread itself.
struct DownloadDriver {
  DownloadQueue queue;
  // Completes with true when the resource is installed and usable.
  std::function<void(std::function<void(bool)> done)> check;
  // Fetches and installs, reporting progress from any thread until it
  // completes; completes with null or the error. A stop request on
  // the token asks it to end early with CancellationError.
  std::function<void(std::stop_token, ProgressCallback, std::function<void(std::exception_ptr)> done)> download;
  // Asks a running download to stop.
  std::function<void(std::function<void()> done)> cancel = [](std::function<void()> done) { done(); };
  // Deletes the installed resource.
  std::function<void(std::function<void()> done)> remove = [](std::function<void()> done) { done(); };
};

using DownloadDriverTable = std::map<DownloadResource, DownloadDriver>;

}  // namespace zandurex
