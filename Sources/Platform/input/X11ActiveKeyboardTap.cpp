#include "input/X11ActiveKeyboardTap.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include "desktop/WaylandSession.h"
#include "desktop/X11Properties.h"
#include "input/X11LockVariants.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"
#include "triggers/TriggerKeyID.h"

namespace zandurex {

namespace {

[[noreturn]] void unavailable(const char* reason) { throw SystemFailure::notAvailable(reason); }

}  // namespace

struct X11ActiveKeyboardTap::TypedKey {
  std::uint8_t code;
  bool press;
};

std::unique_ptr<ActiveKeyboardTap> X11ActiveKeyboardTap::open(Handler handler, HealthCheck health) {
  if (isWaylandSession()) unavailable("активный перехват клавиатуры недоступен под Wayland");
  OwnDisplay display = openDisplay();
  if (!display) unavailable("активный перехват клавиатуры не встал — нет дисплея X11");
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor) == False)
    unavailable("активный перехват клавиатуры не встал — нет XTest");
  const auto space = MacKeyCodes::toX11(TriggerKeyID::characterKeyCode);
  if (!space) unavailable("активный перехват клавиатуры не встал — нет Пробела");
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    unavailable("активный перехват клавиатуры не встал — нет дисплея X11");
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int index = 0; index < screenNumber && screens.rem > 0; ++index) xcb_screen_next(&screens);
  std::unique_ptr<X11ActiveKeyboardTap> tap(new X11ActiveKeyboardTap(
      display.release(), connection, screens.data->root, numLockMask(connection), static_cast<std::uint8_t>(*space)));
  {
    std::lock_guard guard(tap->mutex_);
    if (!tap->grabSpace()) unavailable("активный перехват клавиатуры не встал — Пробел занят другой программой");
  }
  tap->raw_ = X11KeyboardTap::open(
      "Zandurex.ActiveTap",
      [raw = tap.get(), handler = std::move(handler)](const KeyboardTapEvent& event) { raw->handle(event, handler); },
      std::move(health));
  return tap;
}

X11ActiveKeyboardTap::X11ActiveKeyboardTap(Display* display, xcb_connection_t* connection, std::uint32_t root,
                                           std::uint16_t numLock, std::uint8_t space)
    : display_(display), connection_(connection), root_(root), numLock_(numLock), space_(space) {}

X11ActiveKeyboardTap::~X11ActiveKeyboardTap() {
  // The tap thread is joined first: nothing calls in while the grabs go.
  raw_.reset();
  std::lock_guard guard(mutex_);
  handBack();
  ungrabSpace();
  // Done before we go, so a tap opened right after finds the Space free.
  roundTrip();
  xcb_disconnect(connection_);
  XCloseDisplay(display_);
}

void X11ActiveKeyboardTap::handle(const KeyboardTapEvent& event, const Handler& handler) {
  if (event.type == KeyboardTapEvent::Type::buttonDown) return;
  const bool press = event.type == KeyboardTapEvent::Type::keyDown;
  const bool space = event.x11KeyCode == space_;
  bool withheld = false;
  bool frozen = false;  // our Space grab froze the keyboard at this press
  {
    std::lock_guard guard(mutex_);
    const bool spacePress = press && space && !keyboardGrabbed_;
    withheld = reachedUs(event, spacePress);
    frozen = spacePress && withheld;
    if (frozen) keyboardGrabbed_ = true;
    // Our own and replayed Spaces go on at once, as if never grabbed.
    if (frozen && event.origin != KeyboardEventOrigin::external) {
      letThrough();
      frozen = withheld = false;
    }
  }
  const Verdict verdict = handler({event, withheld});
  if (frozen) {
    // Keys typed meanwhile wait in the server, in order, behind the Space.
    std::lock_guard guard(mutex_);
    if (!keyboardGrabbed_) return;  // the handler replayed it and gave the keyboard back
    if (verdict == Verdict::pass) letThrough();
    else holdKeyboard();
    return;
  }
  std::lock_guard guard(mutex_);
  const auto mark = event.origin == KeyboardEventOrigin::own ? PostedKeyLedger::Mark::own : PostedKeyLedger::Mark::replay;
  const auto code = static_cast<std::uint8_t>(event.x11KeyCode);
  // A key we typed the press of is released by us too when the user lets
  // go, whatever the verdict and even when the release overtook our press.
  const bool owesRelease = !press && event.origin == KeyboardEventOrigin::external && typedDown_.contains(code);
  // The Space press is settled with its release: the keyboard goes back.
  if (space && !press) handBack();
  if (owesRelease || (withheld && verdict == Verdict::pass && (press || !space))) {
    // The focused window never got this key: it is typed again, after
    // whatever the handler replayed, with the mark it came with.
    handBack();
    type({{code, press}}, mark);
  }
}

void X11ActiveKeyboardTap::replaySpace(Replay replay) {
  std::lock_guard guard(mutex_);
  handBack();
  if (replay == Replay::downAndUp) type({{space_, true}, {space_, false}}, PostedKeyLedger::Mark::replay);
  else type({{space_, true}}, PostedKeyLedger::Mark::replay);
}

bool X11ActiveKeyboardTap::grabIntact() {
  std::lock_guard guard(mutex_);
  if (!spaceGrabbed_) return false;
  if (!keyboardGrabbed_) return true;
  // Someone holds the keyboard when our probe cannot take it; when it can,
  // the grab the Space press brought us is gone.
  Display* display = display_;
  if (XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime) !=
      GrabSuccess)
    return true;
  XUngrabKeyboard(display, CurrentTime);
  XSync(display, False);
  keyboardGrabbed_ = false;
  return false;
}

void X11ActiveKeyboardTap::restoreGrab() {
  std::lock_guard guard(mutex_);
  ungrabSpace();
  grabSpace();
}

std::uint64_t X11ActiveKeyboardTap::focusedWindow() {
  std::lock_guard guard(mutex_);
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

bool X11ActiveKeyboardTap::grabSpace() {
  std::vector<xcb_void_cookie_t> cookies;
  for (const auto lock : lockVariants(numLock_))
    cookies.push_back(
        xcb_grab_key_checked(connection_, 0, root_, lock, space_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
  bool refused = false;
  for (const auto cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      refused = true;
      std::free(error);
    }
  }
  spaceGrabbed_ = !refused;
  // Ungrabbing releases only our own grabs, never another client's.
  if (refused) ungrabSpace();
  return spaceGrabbed_;
}

void X11ActiveKeyboardTap::ungrabSpace() {
  for (const auto lock : lockVariants(numLock_)) xcb_ungrab_key(connection_, space_, root_, lock);
  spaceGrabbed_ = false;
}

bool X11ActiveKeyboardTap::reachedUs(const KeyboardTapEvent& event, bool spacePress) {
  if (!spacePress && !keyboardGrabbed_ && !maybeWithheld_) return false;
  const auto matches = [&](const CoreKey& key) {
    return key.code == event.x11KeyCode && key.time == event.serverTime &&
           key.press == (event.type == KeyboardTapEvent::Type::keyDown);
  };
  const auto take = [&] {
    readCoreKeys();
    const auto found = std::find_if(coreKeys_.begin(), coreKeys_.end(), matches);
    if (found == coreKeys_.end()) return false;
    coreKeys_.erase(coreKeys_.begin(), found + 1);
    return true;
  };
  if (take()) return true;
  // The core event reaches our connection in the same server pass as the raw
  // event the tap read, so it is here after one round trip if it was ours.
  roundTrip();
  if (take()) return true;
  // Past the keys our grab got before it ended.
  if (!keyboardGrabbed_) {
    maybeWithheld_ = false;
    coreKeys_.clear();
  }
  return false;
}

void X11ActiveKeyboardTap::readCoreKeys() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    const auto type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
      const auto& key = *reinterpret_cast<const xcb_key_press_event_t*>(event);
      coreKeys_.push_back({key.detail, key.time, type == XCB_KEY_PRESS});
    }
    std::free(event);
  }
}

void X11ActiveKeyboardTap::holdKeyboard() {
  // The keys that waited behind the held-back Space come to us, in order,
  // and so do those typed after the Space goes up, until we hand the
  // keyboard back.
  auto* reply = xcb_grab_keyboard_reply(
      connection_,
      xcb_grab_keyboard(connection_, 0, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
  maybeWithheld_ = true;
  std::free(reply);
}

void X11ActiveKeyboardTap::letThrough() {
  xcb_allow_events(connection_, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  keyboardGrabbed_ = false;
}

void X11ActiveKeyboardTap::handBack() {
  if (keyboardGrabbed_) {
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
  }
  keyboardGrabbed_ = false;
}

void X11ActiveKeyboardTap::type(std::initializer_list<TypedKey> keys, PostedKeyLedger::Mark mark) {
  // Without the Space grab while they go, or a typed Space would be held back again.
  const bool regrab = spaceGrabbed_;
  ungrabSpace();
  roundTrip();
  Display* display = display_;
  char down[32] = {};
  XQueryKeymap(display, down);
  const auto post = [&](std::uint8_t code, bool press) {
    PostedKeyLedger::shared().note(code, press, mark);
    XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
  };
  for (const auto& key : keys) {
    if (key.press) typedDown_.insert(key.code);
    else typedDown_.erase(key.code);
    // A press of a key our posting device holds already would be dropped: it
    // goes up first. For a key held on another keyboard that release is a no-op.
    if (key.press && (down[key.code / 8] & (1 << (key.code % 8))) != 0) post(key.code, false);
    post(key.code, key.press);
  }
  XSync(display, False);
  if (regrab) grabSpace();
}

void X11ActiveKeyboardTap::roundTrip() {
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace zandurex
