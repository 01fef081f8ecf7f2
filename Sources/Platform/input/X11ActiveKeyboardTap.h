#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "input/ActiveKeyboardTap.h"

struct xcb_connection_t;
using Display = struct _XDisplay;

namespace zandurex {

// The active keyboard tap on X11. The Space bar is grabbed on the root window
// (in every lock variant) through a connection of our own, freezing the
// keyboard at a plain Space press, so keys typed right after it wait in the
// server, in order. Every key is read from XInput2 raw events (the
// listen-only tap). A Space the handler passes goes on to the focused window
// as if never grabbed; one it swallows is held back under a keyboard grab of
// ours until the Space is settled: the keys that reach us meanwhile and are
// passed, and the Space when it is replayed, are typed again through XTest
// once the keyboard was handed back. Under Wayland, without a display, XTest
// or XInput 2.1, or when another client holds the Space bar, it does not start.
class X11ActiveKeyboardTap final : public ActiveKeyboardTap {
 public:
  static std::unique_ptr<ActiveKeyboardTap> open(Handler handler, HealthCheck health);
  ~X11ActiveKeyboardTap() override;

  void replaySpace(Replay replay) override;
  bool grabIntact() override;
  void restoreGrab() override;
  std::uint64_t focusedWindow() override;

 private:
  X11ActiveKeyboardTap(Display* display, xcb_connection_t* connection, std::uint32_t root, std::uint16_t numLock,
                       std::uint8_t space);
  void handle(const KeyboardTapEvent& event, const Handler& handler);

  // Under mutex_.
  bool grabSpace();
  void ungrabSpace();
  // Whether the focused window was kept from this key: our connection got it.
  bool reachedUs(const KeyboardTapEvent& event, bool spacePress);
  void readCoreKeys();
  void holdKeyboard();
  // Sends the Space press that froze the keyboard on to the focused window,
  // as if never grabbed; the keys behind it follow.
  void letThrough();
  void handBack();  // ends our keyboard grab
  // Types the keys again, marked for the taps.
  struct TypedKey;
  void type(std::initializer_list<TypedKey> keys, PostedKeyLedger::Mark mark);
  void roundTrip();

  Display* display_;              // XTest, the focus and the grab probe
  xcb_connection_t* connection_;  // the Space grab and the keyboard grab it brings
  std::uint32_t root_;
  std::uint16_t numLock_;
  std::uint8_t space_;
  std::mutex mutex_;
  bool keyboardGrabbed_ = false;
  bool maybeWithheld_ = false;  // keys our grab got may still come from the raw tap
  bool spaceGrabbed_ = false;
  std::set<std::uint8_t> typedDown_;  // keys we typed the press of and not yet the release
  struct CoreKey {
    std::uint32_t code;
    std::uint32_t time;
    bool press;
  };
  std::vector<CoreKey> coreKeys_;  // what our grab got, not yet matched to a raw event
  std::unique_ptr<X11KeyboardTap> raw_;
};

}  // namespace zandurex
