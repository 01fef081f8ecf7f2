#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

#include "input/X11KeyboardTap.h"
#include "support/DesktopEnvironment.h"
#include "system/SystemFailure.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// What the tap saw, with a bounded wait for more.
class Seen {
 public:
  void add(const KeyboardTapEvent& event) {
    std::lock_guard guard(mutex_);
    events_.push_back(event);
    changed_.notify_all();
  }
  bool waitFor(std::size_t count, std::chrono::milliseconds timeout = 5s) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
  }
  std::vector<KeyboardTapEvent> events() {
    std::lock_guard guard(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<KeyboardTapEvent> events_;
};

// Key events typed from the test's own display connection through XTest, as
// xdotool types them.
class Keyboard {
 public:
  Keyboard() : display_(XOpenDisplay(nullptr)) {}
  ~Keyboard() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  std::uint32_t code(KeySym symbol) { return XKeysymToKeycode(display_, symbol); }
  void key(KeySym symbol, bool press) {
    XTestFakeKeyEvent(display_, code(symbol), press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void tap(KeySym symbol) {
    key(symbol, true);
    key(symbol, false);
  }

 private:
  Display* display_;
};

class X11KeyboardTapTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    tap_ = X11KeyboardTap::open("Zandurex.TapTest", [this](const KeyboardTapEvent& event) {
      if (event.type != KeyboardTapEvent::Type::buttonDown) seen_.add(event);
    });
  }

  Seen seen_;
  Keyboard keyboard_;
  std::unique_ptr<X11KeyboardTap> tap_;
};

TEST_F(X11KeyboardTapTest, SeesAKeystrokeWithItsCanonicalCode) {
  keyboard_.tap(XK_a);
  ASSERT_TRUE(seen_.waitFor(2));
  const auto events = seen_.events();
  EXPECT_EQ(events[0].type, KeyboardTapEvent::Type::keyDown);
  EXPECT_EQ(events[1].type, KeyboardTapEvent::Type::keyUp);
  EXPECT_EQ(events[0].keyCode, 0u) << "the A key";
  EXPECT_EQ(events[0].x11KeyCode, keyboard_.code(XK_a));
  EXPECT_EQ(events[0].origin, KeyboardEventOrigin::external);
  EXPECT_FALSE(events[0].isRepeat);
}

TEST_F(X11KeyboardTapTest, TellsOurOwnAndReplayedKeysFromTheUsers) {
  const auto space = keyboard_.code(XK_space);
  PostedKeyLedger::shared().note(space, true, PostedKeyLedger::Mark::own);
  PostedKeyLedger::shared().note(space, false, PostedKeyLedger::Mark::own);
  keyboard_.tap(XK_space);
  PostedKeyLedger::shared().note(space, true, PostedKeyLedger::Mark::replay);
  keyboard_.key(XK_space, true);
  keyboard_.key(XK_space, false);  // not in the ledger: the user's release
  keyboard_.tap(XK_space);

  ASSERT_TRUE(seen_.waitFor(6));
  std::vector<KeyboardEventOrigin> origins;
  for (const auto& event : seen_.events()) origins.push_back(event.origin);
  using enum KeyboardEventOrigin;
  EXPECT_EQ(origins, (std::vector<KeyboardEventOrigin>{own, own, replayed, external, external, external}));
}

TEST_F(X11KeyboardTapTest, ReportsHeldModifierSidesAndRepeats) {
  keyboard_.key(XK_Shift_R, true);
  keyboard_.key(XK_a, true);
  keyboard_.key(XK_a, true);
  keyboard_.key(XK_a, false);
  keyboard_.key(XK_Shift_R, false);

  ASSERT_TRUE(seen_.waitFor(5));
  const auto events = seen_.events();
  EXPECT_TRUE(events[1].heldModifiers.contains(ModifierKey::rightShift));
  EXPECT_FALSE(events[1].heldModifiers.contains(ModifierKey::leftShift));
  EXPECT_FALSE(events[1].isRepeat);
  EXPECT_TRUE(events[2].isRepeat);
  EXPECT_TRUE(events[4].heldModifiers.empty());
}

TEST_F(X11KeyboardTapTest, ReadsTheCapsLockState) {
  keyboard_.tap(XK_Caps_Lock);
  keyboard_.tap(XK_a);
  keyboard_.tap(XK_Caps_Lock);  // leaves the display as it was
  keyboard_.tap(XK_a);
  ASSERT_TRUE(seen_.waitFor(8));
  const auto events = seen_.events();
  EXPECT_TRUE(events[2].capsLockOn);
  EXPECT_FALSE(events[6].capsLockOn);
}

TEST_F(X11KeyboardTapTest, RunsItsHealthCheckAboutEverySecond) {
  std::mutex mutex;
  std::condition_variable changed;
  int checks = 0;
  auto tap = X11KeyboardTap::open("Zandurex.TapTest", [](const KeyboardTapEvent&) {}, [&] {
    std::lock_guard guard(mutex);
    ++checks;
    changed.notify_all();
  });
  std::unique_lock lock(mutex);
  EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return checks >= 2; }));
}

TEST_F(X11KeyboardTapTest, CallsNothingOnceStopped) {
  tap_->stop();
  keyboard_.tap(XK_a);
  // A second tap, still running, proves the keystroke was delivered.
  Seen other;
  auto witness = X11KeyboardTap::open("Zandurex.TapTest", [&](const KeyboardTapEvent& event) { other.add(event); });
  keyboard_.tap(XK_b);
  ASSERT_TRUE(other.waitFor(2));
  tap_.reset();
  EXPECT_TRUE(seen_.events().empty());
}

TEST(X11KeyboardTapSession, DoesNotStartUnderWayland) {
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  try {
    X11KeyboardTap::open("Zandurex.TapTest", [](const KeyboardTapEvent&) {});
    ADD_FAILURE() << "the tap started under Wayland";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure.kind(), SystemFailure::Kind::notAvailable);
  }
  unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
}  // namespace zandurex
