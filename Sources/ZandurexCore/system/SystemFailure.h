#pragma once

#include <exception>
#include <optional>
#include <string>

#include "system/SystemPermission.h"

namespace zandurex {

// What went wrong when a system service failed; thrown by the platform code
// and caught by type. The reason is a short diagnostic text (never shown as
// is); every component renders a failure in its own words.
class SystemFailure : public std::exception {
 public:
  enum class Kind { notPermitted, notAvailable, refused, busy };

  static SystemFailure notPermitted(SystemPermission permission);
  static SystemFailure notAvailable(std::string reason);
  static SystemFailure refused(std::string reason);
  static SystemFailure busy(std::string reason);

  Kind kind() const { return kind_; }
  // Set for notPermitted only.
  std::optional<SystemPermission> permission() const { return permission_; }
  // Empty for notPermitted.
  const std::string& reason() const { return reason_; }

  // The case with its payload, e.g. notAvailable(reason: устройство исчезло).
  const char* what() const noexcept override { return description_.c_str(); }

  bool operator==(const SystemFailure& other) const {
    return kind_ == other.kind_ && permission_ == other.permission_ && reason_ == other.reason_;
  }

 private:
  SystemFailure(Kind kind, std::optional<SystemPermission> permission, std::string reason);

  Kind kind_;
  std::optional<SystemPermission> permission_;
  std::string reason_;
  std::string description_;
};

}  // namespace zandurex
