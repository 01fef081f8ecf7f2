#pragma once

#include "concurrency/MainQueue.h"
#include "insertion/InstantTargetRestorer.h"

namespace zandurex {

class AccessibilityQueue;

// The restorer's hooks over this desktop: application ids and activation
// through the window system, the focus read and the refocusing on the
// accessibility queue. `main` and `accessibility` must outlive the hooks.
InstantTargetRestorer::Hooks liveInstantTargetHooks(MainQueue& main, AccessibilityQueue& accessibility);

}  // namespace zandurex
