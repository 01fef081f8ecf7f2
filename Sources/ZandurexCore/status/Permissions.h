#pragma once

#include <optional>
#include <string>

#include "settings/UserDefaults.h"
#include "status/PermissionAsking.h"
#include "status/PermissionKind.h"
#include "status/PermissionsHAL.h"

namespace zandurex {

// The permission service: reads each permission, asks for it the way the
// core's permission rule decides, and implements PermissionAsking for the
// tray menu. Keeps no state of its own. Main thread.
class Permissions final : public PermissionAsking {
 public:
  static constexpr const char* audioCaptureOutcomeKey = "audioCaptureLastOutcome";

  explicit Permissions(PermissionsHAL hal) : hal_(std::move(hal)) {}

  // "granted" and "denied" stored under audioCaptureOutcomeKey; unknown otherwise.
  static PermissionStatus lastAudioCaptureOutcome(const UserDefaults& defaults);

  // What the rule answers: "showSystemDialog", "openSystemSettings" or "doNothing".
  // Throws CoreBridge::Failure when the core refuses.
  static std::string ruleAction(PermissionKind kind, PermissionStatus status, bool promptedThisSession);

  // Acts on the rule for the kind's current status; does not wait for the user.
  void requestKind(PermissionKind kind, bool promptedThisSession);

  PermissionState state(SystemPermission permission) const override;
  using PermissionAsking::request;
  PermissionState request(SystemPermission permission, bool promptedThisSession) override;

  static PermissionState permissionState(PermissionStatus status);

 private:
  void act(PermissionKind kind, PermissionStatus status, bool promptedThisSession);

  PermissionsHAL hal_;
};

}  // namespace zandurex
