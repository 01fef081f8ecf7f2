#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/ManualMainQueue.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "input/PassiveShortcutRegistration.h"
#include "support/DesktopEnvironment.h"
#include "system/SystemFailure.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const KeyCombo controlOption{std::nullopt, HoverModifiers{HoverModifiers::control | HoverModifiers::option}};
const KeyCombo controlK{40, HoverModifiers{HoverModifiers::control}};

class Typist {
 public:
  Typist() : display_(XOpenDisplay(nullptr)) {}
  ~Typist() { XCloseDisplay(display_); }
  void key(KeySym symbol, bool press, bool ours = false) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (ours) PostedKeyLedger::shared().note(code, press, PostedKeyLedger::Mark::own);
    XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class PassiveShortcutRegistrationTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
  }
  std::shared_ptr<PassiveShortcutRegistration> watch(const KeyCombo& combo) {
    return std::make_shared<PassiveShortcutRegistration>(combo, queue_, [this] { seen_.push_back("press"); },
                                                         [this] { seen_.push_back("release"); });
  }
  // Drains the main queue until the count is reached or the time is up.
  bool drainUntil(std::size_t count, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
      queue_.drain();
      if (seen_.size() >= count) return true;
      std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // Gives the tap time to report what it should not, draining meanwhile.
  void settle() { drainUntil(seen_.size() + 1, 300ms); }

  ManualMainQueue queue_;
  Typist typist_;
  std::vector<std::string> seen_;
};

TEST_F(PassiveShortcutRegistrationTest, AModifierOnlyCombinationFollowsTheModifiers) {
  const auto registration = watch(controlOption);
  typist_.key(XK_Control_L, true);
  typist_.key(XK_Alt_L, true);
  typist_.key(XK_a, true);  // other keys leave it down
  typist_.key(XK_a, false);
  typist_.key(XK_Shift_L, true);
  typist_.key(XK_Shift_L, false);
  typist_.key(XK_Alt_L, false);
  typist_.key(XK_Control_L, false);
  ASSERT_TRUE(drainUntil(4));
  EXPECT_EQ(seen_, (std::vector<std::string>{"press", "release", "press", "release"}));
}

TEST_F(PassiveShortcutRegistrationTest, ACombinationWithAKeyPressesOnceAndReleasesWithTheKey) {
  const auto registration = watch(controlK);
  typist_.key(XK_Control_L, true);
  typist_.key(XK_k, true);
  typist_.key(XK_k, true);  // auto-repeat
  typist_.key(XK_k, false);
  typist_.key(XK_Control_L, false);
  ASSERT_TRUE(drainUntil(2));
  settle();
  EXPECT_EQ(seen_, (std::vector<std::string>{"press", "release"}));
}

TEST_F(PassiveShortcutRegistrationTest, OurOwnKeysPressNothing) {
  const auto registration = watch(controlK);
  typist_.key(XK_Control_L, true, true);
  typist_.key(XK_k, true, true);
  typist_.key(XK_k, false, true);
  typist_.key(XK_Control_L, false, true);
  typist_.key(XK_Control_L, true);
  typist_.key(XK_k, true);
  typist_.key(XK_k, false);
  typist_.key(XK_Control_L, false);
  ASSERT_TRUE(drainUntil(2));
  settle();
  EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(PassiveShortcutRegistrationTest, NothingIsReportedWhileAShortcutIsRecordedOrWhileSuspended) {
  const auto registration = watch(controlK);
  HotkeyRecordingState::begin();
  typist_.key(XK_Control_L, true);
  typist_.key(XK_k, true);
  typist_.key(XK_k, false);
  typist_.key(XK_Control_L, false);
  settle();
  HotkeyRecordingState::end();
  registration->setSuspended(true);
  typist_.key(XK_Control_L, true);
  typist_.key(XK_k, true);
  typist_.key(XK_k, false);
  typist_.key(XK_Control_L, false);
  settle();
  EXPECT_TRUE(seen_.empty());
  registration->setSuspended(false);
  typist_.key(XK_Control_L, true);
  typist_.key(XK_k, true);
  typist_.key(XK_k, false);
  typist_.key(XK_Control_L, false);
  EXPECT_TRUE(drainUntil(2));
}

TEST_F(PassiveShortcutRegistrationTest, ACombinationWithFnIsUnavailable) {
  try {
    watch(KeyCombo{40, HoverModifiers{HoverModifiers::function}});
    ADD_FAILURE() << "watched for a key that never reaches this desktop";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure.kind(), SystemFailure::Kind::notAvailable);
  }
}

}  // namespace
}  // namespace zandurex
