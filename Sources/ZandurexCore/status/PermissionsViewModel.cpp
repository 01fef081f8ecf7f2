#include "status/PermissionsViewModel.h"

namespace zandurex {

PermissionsViewModel::PermissionsViewModel(StatusProvider statusProvider, Requester requester)
    : statusProvider_(std::move(statusProvider)), requester_(std::move(requester)) {
  refresh();
}

PermissionStatus PermissionsViewModel::status(PermissionKind kind) const {
  const auto found = statuses_.find(kind);
  return found == statuses_.end() ? PermissionStatus::notDetermined : found->second;
}

void PermissionsViewModel::refresh() {
  for (const auto kind : allPermissionKinds) {
    const auto before = statuses_.find(kind);
    const bool wasKnownNotGranted = before != statuses_.end() && before->second != PermissionStatus::granted;
    const auto now = statusProvider_(kind);
    statuses_[kind] = now;
    if (now != PermissionStatus::granted) continue;
    waitingFor_.erase(kind);
    if (wasKnownNotGranted) ++grantedCount_;
  }
}

void PermissionsViewModel::request(PermissionKind kind) {
  const bool wasPrompted = prompted_.contains(kind);
  if (kind == PermissionKind::accessibility) prompted_.insert(kind);
  // Audio capture is granted by a test capture, not awaited here.
  if (kind != PermissionKind::audioCapture) waitingFor_.insert(kind);
  requester_(kind, wasPrompted);
}

}  // namespace zandurex
