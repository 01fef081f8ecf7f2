#pragma once

#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

// The hotkey center's service over X11 key grabs. Installing the handler
// opens the grabs' display connection (none under Wayland or without a
// display); a refused grab answers BadAccess (10) as its status, a key this
// keyboard lacks BadValue (2). Presses and releases reach the dispatch on the
// main queue, which must outlive the answer.
HotkeyHAL x11HotkeyHAL(MainQueue& queue);

}  // namespace zandurex
