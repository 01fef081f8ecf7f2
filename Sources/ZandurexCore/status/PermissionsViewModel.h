#pragma once

#include <functional>
#include <map>
#include <set>

#include "status/PermissionKind.h"

namespace zandurex {

// The state behind the permission rows: the statuses of the three kinds,
// the kinds the user just asked for, and how often one became granted while
// shown. Main thread.
class PermissionsViewModel {
 public:
  using StatusProvider = std::function<PermissionStatus(PermissionKind)>;
  using Requester = std::function<void(PermissionKind, bool promptedThisSession)>;

  // Ends with one refresh.
  PermissionsViewModel(StatusProvider statusProvider, Requester requester);

  // notDetermined while nothing is stored for the kind.
  PermissionStatus status(PermissionKind kind) const;
  int grantedCount() const { return grantedCount_; }
  const std::set<PermissionKind>& waitingFor() const { return waitingFor_; }

  // Re-reads every kind; a kind seen before as not granted and granted now
  // raises grantedCount (so the first refresh never does).
  void refresh();
  // Asks for the kind; the caller refreshes shortly afterwards.
  void request(PermissionKind kind);

 private:
  StatusProvider statusProvider_;
  Requester requester_;
  std::map<PermissionKind, PermissionStatus> statuses_;
  std::set<PermissionKind> waitingFor_;
  std::set<PermissionKind> prompted_;
  int grantedCount_ = 0;
};

}  // namespace zandurex
