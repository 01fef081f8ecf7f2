#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "insertion/ActivationWait.h"

namespace zandurex {

// The windows of other applications, by process. Any thread; a display
// connection of its own for each call.

// The application id (WM_CLASS class name) of the process's top-level
// window; none when it shows no window.
std::optional<std::string> applicationIdentifier(std::int32_t pid);

// Asks for the process's top-level window to get the keyboard focus: through
// the window manager (_NET_ACTIVE_WINDOW) when one runs, else raised and
// focused directly. Returns at once; false when the process shows no window.
bool activateApplication(std::int32_t pid);

// Waits for a process to come forward on this desktop: frontmost is the
// process of the window that has the focus.
ActivationWait liveActivationWait();

}  // namespace zandurex
