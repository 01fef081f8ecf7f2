#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// A permission the system grants the application; the raw value is how the
// rest of the system spells it as text.
enum class SystemPermission { audioCapture, microphone, accessibility };

inline constexpr std::array<SystemPermission, 3> allSystemPermissions = {
    SystemPermission::audioCapture, SystemPermission::microphone,
    SystemPermission::accessibility};

std::string_view rawValue(SystemPermission permission);

// Exact match only: "Microphone" names no permission.
std::optional<SystemPermission> systemPermissionFromRaw(std::string_view raw);

}  // namespace zandurex
