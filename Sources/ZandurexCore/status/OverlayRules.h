#pragma once

#include <set>

#include "status/OverlaySurface.h"

namespace zandurex {

// The core's fixed surface lists, read once per process (thread-safe).
// Throws CoreBridge::Failure or DecodeError on a broken installation.
struct OverlayRules {
  // Surfaces that exist only floating: tray-only whenever they cannot float.
  static const std::set<OverlaySurface>& floatingOnly();
  static const std::set<OverlaySurface>& ordinaryDialogs();
};

}  // namespace zandurex
