#pragma once

#include "dictation/SecretaryTargetTracker.h"

namespace zandurex {

class AccessibilityQueue;

// The desktop as a hands-free dictation's tracker reads it: a process is
// known by its executable, the frontmost one by the active window, the
// focus through the accessibility bus. The answers block: ask them only on
// `queue`, which must outlive them.
SecretaryTargetTracker::Probes liveSecretaryProbes(AccessibilityQueue& queue);

}  // namespace zandurex
