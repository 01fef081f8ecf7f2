#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "concurrency/MainQueue.h"
#include "settings/values/KeyCombo.h"

struct xcb_connection_t;

namespace zandurex {

// The desktop's system hot keys: key combinations grabbed on the root window
// through a display connection of our own, whose presses and releases reach
// the handler on the main queue. Each combination is grabbed in every Num
// Lock and Caps Lock variant so the lock keys do not matter; detectable
// auto-repeat makes every release real, and a held key reports one press.
// Under Wayland or without a display it does not start.
class X11HotKeys {
 public:
  using Handler = std::function<void(std::uint64_t hotKey, bool pressed)>;

  // Throws SystemFailure::notAvailable. The queue must outlive the object.
  static std::unique_ptr<X11HotKeys> open(MainQueue& queue, Handler handler);
  ~X11HotKeys();  // ungrabs everything
  X11HotKeys(const X11HotKeys&) = delete;
  X11HotKeys& operator=(const X11HotKeys&) = delete;

  // Any thread. Throws SystemFailure::refused when another client holds the
  // combination, notAvailable for a combination without a key, with fn, or
  // with a key this keyboard lacks; nothing stays grabbed then.
  std::uint64_t grab(const KeyCombo& combo);
  void ungrab(std::uint64_t hotKey);

 private:
  struct Grab {
    std::uint8_t keyCode = 0;
    std::uint16_t modifiers = 0;
  };

  X11HotKeys(xcb_connection_t* connection, std::uint32_t root, std::uint16_t numLock, MainQueue& queue,
             Handler handler, int wakeFd);
  void run();
  void readEvents();  // under mutex_
  void ungrabLocked(const Grab& grab);

  xcb_connection_t* connection_;
  std::uint32_t root_;
  std::uint16_t numLock_;
  MainQueue& queue_;
  // Shared with the posted calls, which check that the object still exists.
  struct Delivery {
    Handler handler;
    bool alive = true;  // main thread
  };
  std::shared_ptr<Delivery> delivery_;
  int wakeFd_;
  std::mutex mutex_;  // the connection and the tables below
  std::uint64_t lastHotKey_ = 0;
  std::map<std::uint64_t, Grab> grabs_;
  std::set<std::uint64_t> down_;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace zandurex
