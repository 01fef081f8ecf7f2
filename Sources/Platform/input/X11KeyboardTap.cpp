#include "input/X11KeyboardTap.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include "desktop/WaylandSession.h"
#include "desktop/X11Properties.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"

namespace zandurex {

namespace {

constexpr auto healthPeriod = std::chrono::seconds(1);
constexpr unsigned firstScrollButton = 4;
constexpr unsigned lastScrollButton = 7;

bool bitSet(const char* keys, std::uint32_t code) { return (keys[code / 8] & (1 << (code % 8))) != 0; }

// The modifier keys down in an X11 key bitmap.
ModifierKeySet heldModifiersIn(const char* keys) {
  ModifierKeySet held;
  for (std::uint32_t key = 8; key < 256; ++key)
    if (bitSet(keys, key))
      if (const auto modifier = MacKeyCodes::modifierFromX11(key)) held.insert(*modifier);
  return held;
}

void setBit(char* keys, std::uint32_t code, bool on) {
  if (on) keys[code / 8] = static_cast<char>(keys[code / 8] | (1 << (code % 8)));
  else keys[code / 8] = static_cast<char>(keys[code / 8] & ~(1 << (code % 8)));
}

// The XTest slave keyboard: the only device our own posted keys come from.
int xtestKeyboardOf(Display* display) {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  int found = -1;
  for (int index = 0; index < count; ++index)
    if (devices[index].use == XISlaveKeyboard && std::strstr(devices[index].name, "XTEST") != nullptr)
      found = devices[index].deviceid;
  XIFreeDeviceInfo(devices);
  return found;
}

[[noreturn]] void unavailable(Display* display, const char* reason) {
  if (display != nullptr) XCloseDisplay(display);
  throw SystemFailure::notAvailable(reason);
}

}  // namespace

std::unique_ptr<X11KeyboardTap> X11KeyboardTap::open(std::string threadName, Handler handler, HealthCheck health) {
  if (isWaylandSession()) unavailable(nullptr, "перехват клавиатуры недоступен под Wayland");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) unavailable(nullptr, "перехват клавиатуры не встал — нет дисплея X11");
  int opcode = 0;
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 1;
  if (XQueryExtension(display, "XInputExtension", &opcode, &event, &error) == False ||
      XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1))
    unavailable(display, "перехват клавиатуры не встал — нет XInput 2.1");
  const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) unavailable(display, "источник событий клавиатуры недоступен");

  std::unique_ptr<X11KeyboardTap> tap(new X11KeyboardTap(display, opcode, wakeFd, std::move(handler), std::move(health)));
  tap->thread_ = std::thread([raw = tap.get(), name = std::move(threadName)] { raw->run(name); });
  return tap;
}

X11KeyboardTap::X11KeyboardTap(Display* display, int opcode, int wakeFd, Handler handler, HealthCheck health)
    : display_(display),
      xiOpcode_(opcode),
      wakeFd_(wakeFd),
      handler_(std::move(handler)),
      health_(std::move(health)),
      ledger_(PostedKeyLedger::shared().subscribe()) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_RawButtonPress);
  XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);

  int xkbOpcode = 0;
  int xkbError = 0;
  int xkbMajor = XkbMajorVersion;
  int xkbMinor = XkbMinorVersion;
  if (XkbQueryExtension(display_, &xkbOpcode, &xkbEvent_, &xkbError, &xkbMajor, &xkbMinor) == True) {
    XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask, XkbModifierLockMask);
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) capsLockOn_ = (state.locked_mods & LockMask) != 0;
  }
  xtestKeyboard_ = xtestKeyboardOf(display_);
  // Keys already down when the tap starts are held, not new presses.
  XQueryKeymap(display_, keysDown_);
  // The selection is in force before open returns.
  XSync(display_, False);
}

X11KeyboardTap::State X11KeyboardTap::currentState() {
  State state;
  const OwnDisplay display = openDisplay();
  if (!display) return state;
  char keys[32] = {};
  XQueryKeymap(display.get(), keys);
  state.heldModifiers = heldModifiersIn(keys);
  XkbStateRec xkb{};
  if (XkbGetState(display.get(), XkbUseCoreKbd, &xkb) == Success) state.capsLockOn = (xkb.locked_mods & LockMask) != 0;
  return state;
}

X11KeyboardTap::~X11KeyboardTap() {
  stop();
  if (thread_.joinable()) thread_.join();
  XCloseDisplay(display_);
  ::close(wakeFd_);
}

void X11KeyboardTap::stop() {
  if (stopped_.exchange(true)) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

void X11KeyboardTap::run(std::string threadName) {
  threadName.resize(std::min<std::size_t>(threadName.size(), 15));
  pthread_setname_np(pthread_self(), threadName.c_str());
  auto nextHealth = std::chrono::steady_clock::now() + healthPeriod;
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  while (!stopped_.load()) {
    handlePending();
    const auto now = std::chrono::steady_clock::now();
    if (now >= nextHealth) {
      nextHealth = now + healthPeriod;
      if (health_ && !stopped_.load()) health_();
      continue;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextHealth - now).count();
    if (::poll(fds, 2, static_cast<int>(wait) + 1) < 0 && errno != EINTR) break;
  }
}

void X11KeyboardTap::handlePending() {
  while (XPending(display_) > 0 && !stopped_.load()) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == xkbEvent_) {
      const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
      if (xkb.any.xkb_type == XkbStateNotify) capsLockOn_ = (xkb.state.locked_mods & LockMask) != 0;
      continue;
    }
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != xiOpcode_) continue;
    if (XGetEventData(display_, &cookie) == False) continue;
    handle(cookie.evtype, cookie.data);
    XFreeEventData(display_, &cookie);
  }
}

void X11KeyboardTap::handle(int evtype, const void* rawEvent) {
  const auto& raw = *static_cast<const XIRawEvent*>(rawEvent);
  const auto code = static_cast<std::uint32_t>(raw.detail);
  KeyboardTapEvent event;
  event.capsLockOn = capsLockOn_;
  event.serverTime = static_cast<std::uint32_t>(raw.time);
  if (evtype == XI_RawButtonPress) {
    if (code >= firstScrollButton && code <= lastScrollButton) return;
    event.type = KeyboardTapEvent::Type::buttonDown;
  } else if (evtype == XI_RawKeyPress || evtype == XI_RawKeyRelease) {
    if (code > 255) return;
    const bool press = evtype == XI_RawKeyPress;
    event.type = press ? KeyboardTapEvent::Type::keyDown : KeyboardTapEvent::Type::keyUp;
    event.x11KeyCode = code;
    event.keyCode = MacKeyCodes::fromX11(code);
    event.isRepeat = press && (bitSet(keysDown_, code) || (raw.flags & XIKeyRepeat) != 0);
    // A key we post while the same key is held arrives as a repeat; it is ours all the same.
    if (raw.sourceid == xtestKeyboard_) event.origin = ledger_->originOf(code, press);
    if (event.origin != KeyboardEventOrigin::external) event.isRepeat = false;
    setBit(keysDown_, code, press);
  } else {
    return;
  }
  event.heldModifiers = heldModifiersIn(keysDown_);
  if (!stopped_.load()) handler_(event);
}

}  // namespace zandurex
