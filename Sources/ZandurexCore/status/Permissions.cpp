#include "status/Permissions.h"

#include <nlohmann/json.hpp>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct PermissionRuleRequest {
  std::string permission;
  std::string status;
  bool promptedThisSession = false;
};
ZANDUREX_JSON_RECORD(PermissionRuleRequest, permission, status, promptedThisSession)

struct PermissionRuleAnswer {
  std::string action;
};
ZANDUREX_JSON_RECORD(PermissionRuleAnswer, action)

std::optional<PermissionKind> kindOf(SystemPermission permission) {
  switch (permission) {
    case SystemPermission::microphone: return PermissionKind::microphone;
    case SystemPermission::accessibility: return PermissionKind::accessibility;
    case SystemPermission::audioCapture: return std::nullopt;  // never read from the desktop here
  }
  return std::nullopt;
}

}  // namespace

std::string_view ruleName(PermissionKind kind) {
  switch (kind) {
    case PermissionKind::microphone: return "microphone";
    case PermissionKind::accessibility: return "accessibility";
    case PermissionKind::audioCapture: return "audioCapture";
  }
  return {};
}

std::string_view ruleName(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::granted: return "granted";
    case PermissionStatus::denied: return "denied";
    case PermissionStatus::notDetermined: return "notDetermined";
    case PermissionStatus::unknown: return "unknown";
  }
  return {};
}

PermissionStatus Permissions::lastAudioCaptureOutcome(const UserDefaults& defaults) {
  const auto value = defaults.value(audioCaptureOutcomeKey);
  const auto stored = value ? value->string() : std::nullopt;
  if (stored == "granted") return PermissionStatus::granted;
  if (stored == "denied") return PermissionStatus::denied;
  return PermissionStatus::unknown;
}

std::string Permissions::ruleAction(PermissionKind kind, PermissionStatus status, bool promptedThisSession) {
  return CoreBridge::call<PermissionRuleAnswer>(
             kolvi_permission_action,
             PermissionRuleRequest{std::string(ruleName(kind)), std::string(ruleName(status)), promptedThisSession})
      .action;
}

void Permissions::act(PermissionKind kind, PermissionStatus status, bool promptedThisSession) {
  const auto action = ruleAction(kind, status, promptedThisSession);
  if (action == "showSystemDialog") {
    hal_.ask(kind);
  } else if (action == "openSystemSettings") {
    hal_.openSettings(kind);
  }
}

void Permissions::requestKind(PermissionKind kind, bool promptedThisSession) {
  act(kind, hal_.status(kind), promptedThisSession);
}

PermissionState Permissions::permissionState(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::granted: return PermissionState::granted;
    case PermissionStatus::denied: return PermissionState::denied;
    case PermissionStatus::notDetermined: return PermissionState::notAsked;
    case PermissionStatus::unknown: return PermissionState::unknown;
  }
  return PermissionState::unknown;
}

PermissionState Permissions::state(SystemPermission permission) const {
  const auto kind = kindOf(permission);
  return kind ? permissionState(hal_.status(*kind)) : PermissionState::unknown;
}

PermissionState Permissions::request(SystemPermission permission, bool promptedThisSession) {
  const auto kind = kindOf(permission);
  act(kind.value_or(PermissionKind::audioCapture), kind ? hal_.status(*kind) : PermissionStatus::unknown,
      promptedThisSession);
  return state(permission);
}

}  // namespace zandurex
