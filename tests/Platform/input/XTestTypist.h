#pragma once

#include <optional>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "input/PostedKeyLedger.h"

namespace zandurex::test {

// Presses and releases keys on the test display through XTest, as the user
// would; with a mark, as this process posting its own or a replayed key.
class XTestTypist {
 public:
  XTestTypist() : display_(XOpenDisplay(nullptr)) {}
  ~XTestTypist() { XCloseDisplay(display_); }
  XTestTypist(const XTestTypist&) = delete;
  XTestTypist& operator=(const XTestTypist&) = delete;

  void key(KeySym symbol, bool press, std::optional<PostedKeyLedger::Mark> mark = {}) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (mark) PostedKeyLedger::shared().note(code, press, *mark);
    XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void tap(KeySym symbol) {
    key(symbol, true);
    key(symbol, false);
  }

 private:
  Display* display_;
};

}  // namespace zandurex::test
