#pragma once

#include <optional>

namespace zandurex {

// Whether a service may be called now: go, or paused until an instant
// (seconds on the health record's clock).
struct ServicePermission {
  std::optional<double> pausedUntil;

  static ServicePermission go() { return {}; }
  static ServicePermission paused(double until) { return {until}; }

  bool isGo() const { return !pausedUntil.has_value(); }
  friend bool operator==(const ServicePermission&, const ServicePermission&) = default;
};

}  // namespace zandurex
