#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "concurrency/ManualMainQueue.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "input/X11HotkeyHAL.h"
#include "support/DesktopEnvironment.h"
#include "system/SystemFailure.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const KeyCombo controlAltK{40, HoverModifiers{HoverModifiers::control | HoverModifiers::option}};

class Typist {
 public:
  Typist() : display_(XOpenDisplay(nullptr)) {}
  ~Typist() { XCloseDisplay(display_); }
  void typeControlAltK() {
    for (const KeySym symbol : {XK_Control_L, XK_Alt_L, XK_k}) key(symbol, true);
    for (const KeySym symbol : {XK_k, XK_Alt_L, XK_Control_L}) key(symbol, false);
  }
  void grabControlAltK() {
    XGrabKey(display_, XKeysymToKeycode(display_, XK_k), ControlMask | Mod1Mask, DefaultRootWindow(display_), False,
             GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
  }

 private:
  void key(KeySym symbol, bool press) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  Display* display_;
};

class X11HotkeyCenterTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    center_ = std::make_unique<HotkeyCenter>(x11HotkeyHAL(queue_), refusals_, nullptr);
  }

  // Drains the main queue until the condition holds or the time is up.
  template <class Condition>
  bool drainUntil(Condition condition, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
      queue_.drain();
      if (condition()) return true;
      std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  ManualMainQueue queue_;
  HotkeyRefusalLog refusals_;
  Typist typist_;
  std::unique_ptr<HotkeyCenter> center_;
};

TEST_F(X11HotkeyCenterTest, AGrabbedCombinationPressesAndReleases) {
  int presses = 0;
  int releases = 0;
  const auto token = center_->registerHotkey(controlAltK, false, [&] { ++presses; }, [&] { ++releases; });
  typist_.typeControlAltK();
  ASSERT_TRUE(drainUntil([&] { return releases == 1; }));
  EXPECT_EQ(presses, 1);
}

TEST_F(X11HotkeyCenterTest, IsRefusedWhenAnotherClientHoldsTheGrab) {
  typist_.grabControlAltK();
  try {
    center_->registerHotkey(controlAltK, [] {});
    ADD_FAILURE() << "registered a combination another client holds";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure.kind(), SystemFailure::Kind::refused);
    EXPECT_EQ(failure.reason(), "система отклонила сочетание, код 10");
  }
}

// While a shortcut is recorded the combination reaches the recorder, not the
// hot key; afterwards the hot key is back.
TEST_F(X11HotkeyCenterTest, RecordingAShortcutTakesTheGrabAwayForItsDuration) {
  int presses = 0;
  const auto token = center_->registerHotkey(controlAltK, [&] { ++presses; });
  HotkeyRecordingState::begin();
  Typist other;
  other.grabControlAltK();  // succeeds only while our grab is gone
  other.typeControlAltK();
  EXPECT_FALSE(drainUntil([&] { return presses > 0; }, 300ms));
  HotkeyRecordingState::end();
  EXPECT_EQ(presses, 0);
}

TEST_F(X11HotkeyCenterTest, ComesBackAfterRecording) {
  int presses = 0;
  const auto token = center_->registerHotkey(controlAltK, [&] { ++presses; });
  HotkeyRecordingState::begin();
  HotkeyRecordingState::end();
  typist_.typeControlAltK();
  EXPECT_TRUE(drainUntil([&] { return presses == 1; }));
}

}  // namespace
}  // namespace zandurex
