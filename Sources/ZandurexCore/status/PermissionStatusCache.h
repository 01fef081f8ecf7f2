#pragma once

#include <functional>
#include <map>
#include <memory>

#include "concurrency/MainQueue.h"
#include "concurrency/SerialExecutor.h"
#include "status/PermissionKind.h"

namespace zandurex {

// The last known status of the permissions the desktop is slow to read (the
// sound server may take seconds to answer): the menu reads it at once, and a
// refresh reads the desktop again on a worker of its own. Unknown until the
// first answer. Main thread; the main queue outlives the cache.
class PermissionStatusCache {
 public:
  using Probe = std::function<PermissionStatus(PermissionKind)>;

  // `probe` runs on the worker only; `onChange` runs on the main queue after
  // an answer changed a status.
  PermissionStatusCache(Probe probe, MainQueue& mainQueue, std::function<void()> onChange = {});
  ~PermissionStatusCache();  // answers that arrive later find it gone

  PermissionStatusCache(const PermissionStatusCache&) = delete;
  PermissionStatusCache& operator=(const PermissionStatusCache&) = delete;

  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  PermissionStatus status(PermissionKind kind) const;
  // Reads the microphone and accessibility again. While a read runs, a
  // second refresh waits for it and then reads once more.
  void refresh();

 private:
  void start();
  void apply(const std::map<PermissionKind, PermissionStatus>& answer);

  Probe probe_;
  MainQueue& mainQueue_;
  std::function<void()> onChange_;
  std::map<PermissionKind, PermissionStatus> known_;
  bool reading_ = false;
  bool readAgain_ = false;
  std::shared_ptr<PermissionStatusCache*> self_;  // answers hold it weakly
  SerialExecutor worker_;                          // last: stops before the rest goes
};

}  // namespace zandurex
