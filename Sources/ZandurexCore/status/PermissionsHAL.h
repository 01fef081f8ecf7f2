#pragma once

#include <functional>

#include "status/PermissionKind.h"

namespace zandurex {

// The desktop calls behind the permission service, as closures so tests can
// give fakes. Main thread.
struct PermissionsHAL {
  std::function<PermissionStatus(PermissionKind)> status;  // read without prompting
  std::function<void(PermissionKind)> ask;                 // the desktop's own way of granting
  std::function<void(PermissionKind)> openSettings;        // where the user grants it by hand
};

}  // namespace zandurex
