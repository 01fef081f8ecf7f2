#pragma once

class QWidget;

namespace zandurex {

// Brings a window of ours back in front of the user after a system dialog or
// another application took the focus: a hidden window stays hidden, and one
// that already has the focus in the active application is left alone.
// Main thread.
struct WindowReturn {
  static void bringBack(QWidget& window);
};

}  // namespace zandurex
