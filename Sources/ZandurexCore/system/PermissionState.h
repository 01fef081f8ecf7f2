#pragma once

namespace zandurex {

// Where a permission stands; notAsked: the system has not asked the user yet.
enum class PermissionState { granted, denied, notAsked, unknown };

}  // namespace zandurex
