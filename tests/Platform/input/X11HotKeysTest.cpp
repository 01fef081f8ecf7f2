#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "concurrency/ManualMainQueue.h"
#include "input/X11HotKeys.h"
#include "support/DesktopEnvironment.h"
#include "system/SystemFailure.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// Not Ctrl+Alt with a function key: the server itself takes those to switch
// virtual terminals.
constexpr std::uint32_t kKey = 40;  // canonical code of K
const KeyCombo controlAltK{kKey, HoverModifiers{HoverModifiers::control | HoverModifiers::option}};

// The test's own display connection: types through XTest and grabs keys as
// another program would.
class OtherClient {
 public:
  OtherClient() : display_(XOpenDisplay(nullptr)) {}
  ~OtherClient() { XCloseDisplay(display_); }
  void key(KeySym symbol, bool press) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void typeControlAltK() {
    key(XK_Control_L, true);
    key(XK_Alt_L, true);
    key(XK_k, true);
    key(XK_k, false);
    key(XK_Alt_L, false);
    key(XK_Control_L, false);
  }
  void grabControlAltK() {
    XGrabKey(display_, XKeysymToKeycode(display_, XK_k), ControlMask | Mod1Mask, DefaultRootWindow(display_), False,
             GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
  }
  void ungrabAll() {
    XUngrabKey(display_, AnyKey, AnyModifier, DefaultRootWindow(display_));
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class X11HotKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    hotKeys_ = X11HotKeys::open(queue_, [this](std::uint64_t id, bool pressed) { fired_.emplace_back(id, pressed); });
  }

  // Drains the main queue until the count is reached or five seconds passed.
  bool waitForFired(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      queue_.drain();
      if (fired_.size() >= count) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  ManualMainQueue queue_;
  OtherClient other_;
  std::vector<std::pair<std::uint64_t, bool>> fired_;
  std::unique_ptr<X11HotKeys> hotKeys_;
};

TEST_F(X11HotKeysTest, ReportsThePressAndTheReleaseOfAGrabbedCombination) {
  const auto id = hotKeys_->grab(controlAltK);
  other_.typeControlAltK();
  ASSERT_TRUE(waitForFired(2));
  EXPECT_EQ(fired_, (std::vector<std::pair<std::uint64_t, bool>>{{id, true}, {id, false}}));
}

TEST_F(X11HotKeysTest, FiresWhateverTheLockKeys) {
  const auto id = hotKeys_->grab(controlAltK);
  other_.key(XK_Num_Lock, true);
  other_.key(XK_Num_Lock, false);
  other_.key(XK_Caps_Lock, true);
  other_.key(XK_Caps_Lock, false);
  other_.typeControlAltK();
  other_.key(XK_Caps_Lock, true);
  other_.key(XK_Caps_Lock, false);
  other_.key(XK_Num_Lock, true);
  other_.key(XK_Num_Lock, false);
  ASSERT_TRUE(waitForFired(2));
  EXPECT_EQ(fired_.front(), std::make_pair(id, true));
}

TEST_F(X11HotKeysTest, AHeldKeyPressesOnceAndReleasesOnce) {
  const auto id = hotKeys_->grab(controlAltK);
  other_.key(XK_Control_L, true);
  other_.key(XK_Alt_L, true);
  for (int repeat = 0; repeat < 3; ++repeat) other_.key(XK_k, true);
  other_.key(XK_Alt_L, false);  // modifiers up first: the release still belongs to the press
  other_.key(XK_Control_L, false);
  other_.key(XK_k, false);
  ASSERT_TRUE(waitForFired(2));
  queue_.drain();
  EXPECT_EQ(fired_, (std::vector<std::pair<std::uint64_t, bool>>{{id, true}, {id, false}}));
}

TEST_F(X11HotKeysTest, ACombinationAnotherClientHoldsIsRefused) {
  other_.grabControlAltK();
  try {
    hotKeys_->grab(controlAltK);
    ADD_FAILURE() << "the grab was not refused";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure.kind(), SystemFailure::Kind::refused);
  }
  other_.ungrabAll();
  EXPECT_NO_THROW(hotKeys_->grab(controlAltK)) << "once free, the combination can be had";
}

TEST_F(X11HotKeysTest, ReleasesItsGrabsWhenUngrabbedAndWhenGone) {
  const auto id = hotKeys_->grab(controlAltK);
  hotKeys_->ungrab(id);
  auto second = X11HotKeys::open(queue_, [](std::uint64_t, bool) {});
  EXPECT_NO_THROW(second->grab(controlAltK));
  second.reset();
  EXPECT_NO_THROW(hotKeys_->grab(controlAltK));
}

TEST_F(X11HotKeysTest, RefusesCombinationsThisDesktopCannotGrab) {
  for (const KeyCombo& combo : {KeyCombo{std::nullopt, HoverModifiers{HoverModifiers::control}},
                                KeyCombo{kKey, HoverModifiers{HoverModifiers::function}}}) {
    try {
      hotKeys_->grab(combo);
      ADD_FAILURE() << "grabbed a combination without a key or with fn";
    } catch (const SystemFailure& failure) {
      EXPECT_EQ(failure.kind(), SystemFailure::Kind::notAvailable);
    }
  }
}

}  // namespace
}  // namespace zandurex
