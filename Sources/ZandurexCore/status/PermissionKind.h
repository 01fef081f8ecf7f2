#pragma once

#include <array>
#include <string_view>

namespace zandurex {

// The permissions as the features and the permission rows name them; every
// list shown to the user follows this order.
enum class PermissionKind { microphone, accessibility, audioCapture };

// What is known of one permission now.
enum class PermissionStatus { granted, denied, notDetermined, unknown };

constexpr std::array<PermissionKind, 3> allPermissionKinds{PermissionKind::microphone, PermissionKind::accessibility,
                                                          PermissionKind::audioCapture};

// The name in requests to the core's permission rule.
std::string_view ruleName(PermissionKind kind);
std::string_view ruleName(PermissionStatus status);

}  // namespace zandurex
