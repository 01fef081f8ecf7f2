#include "input/XTestPasteKeystroke.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "input/PostedKeyLedger.h"

namespace zandurex {

namespace {

// Milliseconds the server waits before V goes down after Ctrl, and before Ctrl
// goes up after V: some applications read the modifiers late.
constexpr unsigned long kBeforeKey = 15;
constexpr unsigned long kBeforeRelease = 100;

// The group (layout) in which the key gives the keysym, if any.
int groupWith(Display* display, KeyCode key, KeySym wanted, int fallback) {
  for (int group = 0; group < XkbNumKbdGroups; ++group) {
    if (XkbKeycodeToKeysym(display, key, group, 0) == wanted) return group;
  }
  return fallback;
}

// Recorded first, so that the keyboard taps know the event as our own.
void post(Display* display, KeyCode key, bool press, unsigned long delay) {
  PostedKeyLedger::shared().note(key, press, PostedKeyLedger::Mark::own);
  XTestFakeKeyEvent(display, key, press ? True : False, delay);
}

}  // namespace

XTestPasteKeystroke::XTestPasteKeystroke() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) return;
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  hasXTest_ = XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor) == True;
}

XTestPasteKeystroke::~XTestPasteKeystroke() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool XTestPasteKeystroke::send(bool withShift, KeyPace pace) {
  if (!available()) return false;
  const KeyCode v = XKeysymToKeycode(display_, XK_v);
  const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (v == 0 || control == 0 || (withShift && shift == 0)) return false;

  XkbStateRec state{};
  const bool knowsGroup = XkbGetState(display_, XkbUseCoreKbd, &state) == Success;
  const int userGroup = knowsGroup ? state.locked_group : 0;
  const int latinGroup = groupWith(display_, v, XK_v, userGroup);
  const bool switchGroup = knowsGroup && latinGroup != userGroup;
  if (switchGroup) XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(latinGroup));

  const bool paused = pace == KeyPace::withPauses;
  const unsigned long beforeKey = paused ? kBeforeKey : CurrentTime;
  const unsigned long beforeRelease = paused ? kBeforeRelease : CurrentTime;
  post(display_, control, true, CurrentTime);
  if (withShift) post(display_, shift, true, CurrentTime);
  post(display_, v, true, beforeKey);
  post(display_, v, false, CurrentTime);
  if (withShift) post(display_, shift, false, beforeRelease);
  post(display_, control, false, withShift ? CurrentTime : beforeRelease);

  if (switchGroup) XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(userGroup));
  XFlush(display_);
  return true;
}

}  // namespace zandurex
