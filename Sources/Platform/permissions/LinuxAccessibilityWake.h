#pragma once

#include "accessibility/AccessibilityWake.h"

namespace zandurex {

// The wake's desktop on Linux: the frontmost application is the owner of the
// window manager's active window (_NET_WM_PID, WM_CLASS as its identifier,
// _NET_WM_NAME as its name). Toolkits publish their trees once the AT-SPI
// bus says an assistive client is present: the manual attribute switches
// the bus on (IsEnabled), the enhanced one asks for screen-reader behaviour
// (ScreenReaderEnabled). A bus that does not answer in half a second could
// not complete; one that refuses does not support it. Any thread.
struct LinuxAccessibilityWake {
  // The process's one wake over the live desktop, made at its first use.
  static AccessibilityWake& shared();
  static AccessibilityWake::Desktop live();
  static std::optional<AccessibilityWake::Application> frontmost();
  static int setAttribute(std::string_view attribute);
};

}  // namespace zandurex
