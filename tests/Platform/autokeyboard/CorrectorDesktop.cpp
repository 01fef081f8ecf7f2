#include "CorrectorDesktop.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zandurex::test {

RawKeyboard::RawKeyboard() : display_(XOpenDisplay(nullptr)) {}

RawKeyboard::~RawKeyboard() {
  if (display_ == nullptr) return;
  lockGroup(0);
  XCloseDisplay(display_);
}

void RawKeyboard::lockGroup(unsigned group) {
  XkbLockGroup(display_, XkbUseCoreKbd, group);
  XSync(display_, False);
}

void RawKeyboard::type(const std::vector<unsigned>& keyCodes) {
  for (const unsigned key : keyCodes) {
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
  }
  XSync(display_, False);
}

}  // namespace zandurex::test
