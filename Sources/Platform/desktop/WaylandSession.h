#pragma once

namespace zandurex {

// Whether the desktop session is a Wayland one, where the X11 keyboard and
// hot-key layers see only X clients and therefore report themselves
// unavailable.
bool isWaylandSession();

}  // namespace zandurex
