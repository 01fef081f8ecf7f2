#pragma once

#include <functional>

#include "status/PermissionKind.h"
#include "status/PermissionStatusCache.h"
#include "settings/UserDefaults.h"
#include "status/PermissionsHAL.h"

namespace zandurex {

// The permission calls on a Linux desktop. The microphone is granted when a
// PulseAudio server answers; accessibility when the AT-SPI bus is up and
// switched on; audio capture of other applications needs no grant and is
// read from the remembered outcome. There is no dialog or settings pane to
// open: both show the explanation instead.
struct DesktopPermissionsHAL {
  // Reads the microphone and accessibility from `statuses`, which the probe
  // below keeps current off the main thread; both are borrowed for the life
  // of the answer.
  static PermissionsHAL live(const UserDefaults& defaults, PermissionStatusCache& statuses,
                             std::function<void(PermissionKind)> explain);

  // The slow reads, for the cache's worker: never on the main thread.
  static PermissionStatus probe(PermissionKind kind);
  static PermissionStatus microphoneStatus();
  static PermissionStatus accessibilityStatus();
  // Asks the AT-SPI bus to switch accessibility on, so toolkits publish
  // their trees, without waiting for it; `answered` runs on the main thread
  // with false when no bus took the change.
  static void wakeAccessibility(std::function<void(bool)> answered);
};

}  // namespace zandurex
