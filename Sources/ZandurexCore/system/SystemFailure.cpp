#include "system/SystemFailure.h"

#include <utility>

namespace zandurex {

namespace {

std::string describe(SystemFailure::Kind kind, std::optional<SystemPermission> permission,
                     const std::string& reason) {
  switch (kind) {
    case SystemFailure::Kind::notPermitted:
      return "notPermitted(" + std::string(rawValue(*permission)) + ")";
    case SystemFailure::Kind::notAvailable:
      return "notAvailable(reason: " + reason + ")";
    case SystemFailure::Kind::refused:
      return "refused(reason: " + reason + ")";
    case SystemFailure::Kind::busy:
      return "busy(reason: " + reason + ")";
  }
  return {};
}

}  // namespace

SystemFailure::SystemFailure(Kind kind, std::optional<SystemPermission> permission,
                             std::string reason)
    : kind_(kind),
      permission_(permission),
      reason_(std::move(reason)),
      description_(describe(kind_, permission_, reason_)) {}

SystemFailure SystemFailure::notPermitted(SystemPermission permission) {
  return SystemFailure(Kind::notPermitted, permission, {});
}

SystemFailure SystemFailure::notAvailable(std::string reason) {
  return SystemFailure(Kind::notAvailable, std::nullopt, std::move(reason));
}

SystemFailure SystemFailure::refused(std::string reason) {
  return SystemFailure(Kind::refused, std::nullopt, std::move(reason));
}

SystemFailure SystemFailure::busy(std::string reason) {
  return SystemFailure(Kind::busy, std::nullopt, std::move(reason));
}

}  // namespace zandurex
