#pragma once

class QScreen;

namespace zandurex {

// The screen the user looks at: the first whose frame holds the pointer,
// else the primary one (none without screens). Main thread.
struct WindowPlacement {
  static QScreen* activeScreen();
};

}  // namespace zandurex
