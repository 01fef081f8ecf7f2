#include "system/SystemPermission.h"

namespace zandurex {

std::string_view rawValue(SystemPermission permission) {
  switch (permission) {
    case SystemPermission::audioCapture:
      return "audioCapture";
    case SystemPermission::microphone:
      return "microphone";
    case SystemPermission::accessibility:
      return "accessibility";
  }
  return {};
}

std::optional<SystemPermission> systemPermissionFromRaw(std::string_view raw) {
  for (const auto permission : allSystemPermissions) {
    if (rawValue(permission) == raw) return permission;
  }
  return std::nullopt;
}

}  // namespace zandurex
