#include "input/X11HotKeys.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>
// The XKB header names a member "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include "desktop/WaylandSession.h"
#include "input/X11LockVariants.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"

namespace zandurex {

namespace {

bool enableDetectableAutoRepeat(xcb_connection_t* connection) {
  auto version = xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr);
  const bool supported = version != nullptr && version->supported != 0;
  std::free(version);
  if (!supported) return false;
  const auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  auto reply = xcb_xkb_per_client_flags_reply(
      connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
  const bool enabled = reply != nullptr && (reply->value & flag) != 0;
  std::free(reply);
  return enabled;
}

std::uint16_t maskOf(HoverModifiers modifiers) {
  std::uint16_t mask = 0;
  if ((modifiers.rawValue & HoverModifiers::command) != 0) mask |= XCB_MOD_MASK_4;
  if ((modifiers.rawValue & HoverModifiers::option) != 0) mask |= XCB_MOD_MASK_1;
  if ((modifiers.rawValue & HoverModifiers::control) != 0) mask |= XCB_MOD_MASK_CONTROL;
  if ((modifiers.rawValue & HoverModifiers::shift) != 0) mask |= XCB_MOD_MASK_SHIFT;
  return mask;
}

}  // namespace

std::unique_ptr<X11HotKeys> X11HotKeys::open(MainQueue& queue, Handler handler) {
  if (isWaylandSession()) throw SystemFailure::notAvailable("системные сочетания недоступны под Wayland");
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    throw SystemFailure::notAvailable("системные сочетания недоступны — нет дисплея X11");
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int index = 0; index < screenNumber && screens.rem > 0; ++index) xcb_screen_next(&screens);
  const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (screens.rem == 0 || wakeFd < 0 || !enableDetectableAutoRepeat(connection)) {
    if (wakeFd >= 0) ::close(wakeFd);
    xcb_disconnect(connection);
    throw SystemFailure::notAvailable("системные сочетания недоступны — нет XKB");
  }
  std::unique_ptr<X11HotKeys> hotKeys(new X11HotKeys(connection, screens.data->root, numLockMask(connection), queue,
                                                     std::move(handler), wakeFd));
  hotKeys->thread_ = std::thread([raw = hotKeys.get()] { raw->run(); });
  return hotKeys;
}

X11HotKeys::X11HotKeys(xcb_connection_t* connection, std::uint32_t root, std::uint16_t numLock, MainQueue& queue,
                       Handler handler, int wakeFd)
    : connection_(connection),
      root_(root),
      numLock_(numLock),
      queue_(queue),
      delivery_(std::make_shared<Delivery>(Delivery{std::move(handler)})),
      wakeFd_(wakeFd) {}

X11HotKeys::~X11HotKeys() {
  {
    std::lock_guard guard(mutex_);
    stopped_ = true;
    for (const auto& [id, grab] : grabs_) ungrabLocked(grab);
    xcb_flush(connection_);
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
  delivery_->alive = false;
  xcb_disconnect(connection_);
  ::close(wakeFd_);
}

std::uint64_t X11HotKeys::grab(const KeyCombo& combo) {
  if (!combo.keyCode || (combo.modifiers.rawValue & HoverModifiers::function) != 0)
    throw SystemFailure::notAvailable("сочетание без клавиши или с fn");
  const auto x11Code = MacKeyCodes::toX11(*combo.keyCode);
  if (!x11Code) throw SystemFailure::notAvailable("клавиши сочетания нет на этой клавиатуре");
  const Grab grab{static_cast<std::uint8_t>(*x11Code), maskOf(combo.modifiers)};

  std::lock_guard guard(mutex_);
  std::vector<xcb_void_cookie_t> cookies;
  for (const auto lock : lockVariants(numLock_))
    cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, grab.modifiers | lock, grab.keyCode,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
  bool refused = false;
  for (const auto cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      refused = true;
      std::free(error);
    }
  }
  if (refused) {
    // Ungrabbing releases only this client's grabs, never the other client's.
    ungrabLocked(grab);
    xcb_flush(connection_);
    throw SystemFailure::refused("сочетание занято другой программой");
  }
  const std::uint64_t id = ++lastHotKey_;
  grabs_.emplace(id, grab);
  return id;
}

void X11HotKeys::ungrab(std::uint64_t hotKey) {
  std::lock_guard guard(mutex_);
  const auto found = grabs_.find(hotKey);
  if (found == grabs_.end()) return;
  const Grab grab = found->second;
  grabs_.erase(found);
  down_.erase(hotKey);
  const bool shared = std::any_of(grabs_.begin(), grabs_.end(), [&](const auto& entry) {
    return entry.second.keyCode == grab.keyCode && entry.second.modifiers == grab.modifiers;
  });
  if (!shared) ungrabLocked(grab);
  xcb_flush(connection_);
}

void X11HotKeys::ungrabLocked(const Grab& grab) {
  for (const auto lock : lockVariants(numLock_)) xcb_ungrab_key(connection_, grab.keyCode, root_, grab.modifiers | lock);
}

void X11HotKeys::run() {
  pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  for (;;) {
    {
      std::lock_guard guard(mutex_);
      if (stopped_ || xcb_connection_has_error(connection_) != 0) return;
      readEvents();
    }
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
  }
}

void X11HotKeys::readEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    const auto type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
      const auto& key = *reinterpret_cast<const xcb_key_press_event_t*>(event);
      const bool pressed = type == XCB_KEY_PRESS;
      const auto relevant = static_cast<std::uint16_t>(key.state & ~(XCB_MOD_MASK_LOCK | numLock_) & 0xff);
      for (const auto& [id, grab] : grabs_) {
        if (grab.keyCode != key.detail) continue;
        // A release belongs to the press that is down, whatever modifiers went up first.
        if (pressed ? (grab.modifiers != relevant || !down_.insert(id).second) : down_.erase(id) == 0) continue;
        queue_.post([delivery = delivery_, id, pressed] {
          if (delivery->alive) delivery->handler(id, pressed);
        });
      }
    }
    std::free(event);
  }
}

}  // namespace zandurex
