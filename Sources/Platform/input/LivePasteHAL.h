#pragma once

#include <functional>
#include <memory>
#include <string>

#include "concurrency/MainQueue.h"
#include "insertion/PasteHAL.h"

namespace zandurex {

class AccessibilityQueue;

// The paste seam over the X11 desktop: the application's Paste menu item,
// else the XTest keystroke (with Shift for terminals); the focused field and
// its questions on the one accessibility queue; the empty paste first for
// the browsers that need it; the journal. A focused password field counts as secure input.
// `queue` and `accessibility` must outlive every operation of the answer.
PasteHAL livePasteHAL(MainQueue& queue, AccessibilityQueue& accessibility, std::function<void(const std::string&)> log);

}  // namespace zandurex
