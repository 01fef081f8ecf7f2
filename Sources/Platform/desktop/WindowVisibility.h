#pragma once

class QWidget;

namespace zandurex {

// Whether the X server shows a window now: its native window is among the
// viewable windows under the root (a window manager's frames and the clients
// inside them alike). A widget without a native window yet, or no X
// connection, is not on screen. Main thread.
struct WindowVisibility {
  static bool isOnScreen(const QWidget& window);
};

}  // namespace zandurex
