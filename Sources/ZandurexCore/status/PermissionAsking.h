#pragma once

#include "system/PermissionState.h"
#include "system/SystemPermission.h"

namespace zandurex {

// How the status menu and onboarding ask about permissions without knowing
// the desktop. Main thread.
class PermissionAsking {
 public:
  virtual ~PermissionAsking() = default;
  // The state now, without prompting.
  virtual PermissionState state(SystemPermission permission) const = 0;
  // Asks as the permission rule decides; answers the state read afterwards.
  virtual PermissionState request(SystemPermission permission, bool promptedThisSession) = 0;
  PermissionState request(SystemPermission permission) { return request(permission, false); }
};

}  // namespace zandurex
