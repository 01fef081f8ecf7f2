#pragma once

#include <map>
#include <string_view>

#include "status/OverlaySurface.h"

namespace zandurex {

// What this desktop lets the application do with floating surfaces. On X11 a
// window can stay above others; under Wayland it cannot.
struct SystemCapabilities {
  bool canFloatAboveOtherApps = true;
  bool canShowOrdinaryWindow = true;
  bool forceFallback = false;

  static const SystemCapabilities full;

  // Asks the core on every call. A member of the answer naming no surface or
  // no presentation is skipped. Throws CoreBridge::Failure or DecodeError
  // (a broken installation).
  std::map<OverlaySurface, OverlayPresentation> presentations() const;
  // trayOnly for a surface the answer leaves out.
  OverlayPresentation presentation(OverlaySurface surface) const;

  // The presentation table of one core answer text.
  static std::map<OverlaySurface, OverlayPresentation> presentationsFromAnswer(std::string_view answer);

  friend bool operator==(const SystemCapabilities&, const SystemCapabilities&) = default;
};

}  // namespace zandurex
