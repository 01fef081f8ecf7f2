#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "concurrency/Clocks.h"
#include "dictation/DictationActions.h"
#include "input/ActiveTapAdapter.h"
#include "input/X11ActiveKeyboardTap.h"
#include "support/DesktopEnvironment.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

#include "MainQueueTriggerHub.h"

// Qt's "emit" macro would rename the gesture machine's member: Qt goes after it.
#include "QtEventLoop.h"
#include "XTestTypist.h"
#include "concurrency/QtMainQueue.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// A window of a client of its own that records the keys it is typed, in order.
class TypedWindow {
 public:
  TypedWindow() : display_(XOpenDisplay(nullptr)) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    XEvent event;
    do XWindowEvent(display_, window_, StructureNotifyMask, &event);
    while (event.type != MapNotify);
  }
  ~TypedWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  void focus() {
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }
  // What arrived so far: " " for a Space, the letter for a letter.
  const std::string& typed() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != KeyPress) continue;
      const KeySym symbol = XLookupKeysym(&event.xkey, 0);
      typed_ += symbol == XK_space ? std::string(" ") : std::string(XKeysymToString(symbol));
    }
    return typed_;
  }

 private:
  Display* display_;
  Window window_ = 0;
  std::string typed_;
};

// The whole road of a Space press on the test display: the X server's grab,
// the tap thread, the hub with its timers, and the keys the focused window
// finally gets. Space is the hold-to-talk key with a hold of 400 ms.
class ActiveTapAdapterTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    test::coreApplication();
    queue_ = std::make_unique<QtMainQueue>();
    hub_ = test::mainQueueTriggerHub(*queue_, [this](const TriggerAction& action) { delivered_.push_back(test::describeAction(action)); });
    const GestureConfig config = test::holdToTalkConfig(TriggerKeyID::key(TriggerKeyID::characterKeyCode));
    const auto rows = test::registrationRows(config);
    adapter_ = std::make_shared<ActiveTapAdapter>(ActiveTapAdapter::Setup{
        rows, &Clocks::monotonicSeconds, signals_, [this] { ++tapDisabled_; }, &X11ActiveKeyboardTap::open, false});
    hub_->configure(config, {adapter_});
    first_.focus();
  }
  void TearDown() override {
    // Stopped here, so the tap thread cannot hold the hub's last reference
    // and leave the Space grab to the next test.
    if (adapter_) adapter_->stop();
    hub_.reset();
    adapter_.reset();
    queue_.reset();
  }
  bool eventually(const std::function<bool()>& holds) { return test::runEventsUntil(holds, 5s); }
  // A user's keys come far apart compared with the tap's work on one: each
  // Space press and release is typed once the hub has heard of the last.
  void pressSpace() {
    typist_.key(XK_space, true);
    ASSERT_TRUE(eventually([&] { return hub_->isKeyDown(TriggerKeyID::characterKeyCode); }));
  }
  void releaseSpace() {
    typist_.key(XK_space, false);
    ASSERT_TRUE(eventually([&] { return !hub_->isKeyDown(TriggerKeyID::characterKeyCode); }));
  }
  bool delivered(const std::string& action) const {
    return std::find(delivered_.begin(), delivered_.end(), action) != delivered_.end();
  }

  TypedWindow first_;
  TypedWindow second_;
  test::XTestTypist typist_;
  std::shared_ptr<SpaceVoiceSignals> signals_ = std::make_shared<SpaceVoiceSignals>();
  std::atomic<int> tapDisabled_{0};
  std::unique_ptr<QtMainQueue> queue_;
  std::shared_ptr<TriggerHub> hub_;
  std::shared_ptr<ActiveTapAdapter> adapter_;
  std::vector<std::string> delivered_;
};

TEST_F(ActiveTapAdapterTest, ASpaceHeldBackIsTypedOnceBeforeTheLetterTypedRightAfterIt) {
  pressSpace();
  typist_.tap(XK_a);
  releaseSpace();
  typist_.tap(XK_b);
  ASSERT_TRUE(eventually([&] { return first_.typed().size() >= 3; })) << first_.typed();
  EXPECT_EQ(first_.typed(), " ab");
  EXPECT_FALSE(delivered("start(dictation.pushToTalk)"));
}

TEST_F(ActiveTapAdapterTest, AShortSpaceTapIsTypedOnceAfterItsRelease) {
  pressSpace();
  releaseSpace();
  ASSERT_TRUE(eventually([&] { return !first_.typed().empty(); }));
  typist_.tap(XK_c);
  ASSERT_TRUE(eventually([&] { return first_.typed().size() >= 2; })) << first_.typed();
  EXPECT_EQ(first_.typed(), " c");
}

TEST_F(ActiveTapAdapterTest, AHeldBackSpaceIsNotTypedWhenTheFocusMovedMeanwhile) {
  pressSpace();
  second_.focus();
  typist_.tap(XK_a);
  releaseSpace();
  ASSERT_TRUE(eventually([&] { return !second_.typed().empty(); }));
  typist_.tap(XK_b);
  ASSERT_TRUE(eventually([&] { return second_.typed().size() >= 2; }));
  EXPECT_EQ(second_.typed(), "ab");
  EXPECT_EQ(first_.typed(), "");
}

TEST_F(ActiveTapAdapterTest, HoldingSpacePastTheHoldTimeDictatesAndTypesNothing) {
  typist_.key(XK_space, true);
  ASSERT_TRUE(eventually([&] { return delivered("start(dictation.pushToTalk)"); }));
  typist_.key(XK_space, false);
  ASSERT_TRUE(eventually([&] { return delivered("stop(dictation.pushToTalk)"); }));
  typist_.tap(XK_d);
  ASSERT_TRUE(eventually([&] { return !first_.typed().empty(); }));
  EXPECT_EQ(first_.typed(), "d");
}

TEST_F(ActiveTapAdapterTest, OurOwnAndReplayedSpacesAreTypedAndNeverReachTheGestureMachine) {
  std::size_t spaces = 0;
  for (const auto mark : {PostedKeyLedger::Mark::own, PostedKeyLedger::Mark::replay}) {
    typist_.key(XK_space, true, mark);
    typist_.key(XK_space, false, mark);
    ASSERT_TRUE(eventually([&] { return first_.typed().size() > spaces; }));
    ++spaces;
  }
  typist_.tap(XK_e);
  ASSERT_TRUE(eventually([&] { return first_.typed().size() >= 3; })) << first_.typed();
  EXPECT_EQ(first_.typed(), "  e");
  // Had the machine seen them, their key-downs would have begun a hold.
  EXPECT_TRUE(delivered_.empty()) << delivered_.front();
}

TEST_F(ActiveTapAdapterTest, ASpaceTheKeyboardGrabOfAnotherClientKeptFromUsIsReportedAsADisabledTap) {
  Display* other = XOpenDisplay(nullptr);
  ASSERT_EQ(XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync, CurrentTime),
            GrabSuccess);
  XSync(other, False);
  typist_.tap(XK_space);
  ASSERT_TRUE(eventually([&] { return tapDisabled_ > 0; }));
  XUngrabKeyboard(other, CurrentTime);
  XCloseDisplay(other);
  // The grab was put back: the next Space is held back and typed once again.
  pressSpace();
  releaseSpace();
  ASSERT_TRUE(eventually([&] { return !first_.typed().empty(); }));
  typist_.tap(XK_f);
  ASSERT_TRUE(eventually([&] { return first_.typed().size() >= 2; })) << first_.typed();
  EXPECT_EQ(first_.typed(), " f");
  EXPECT_EQ(tapDisabled_, 1);
}

}  // namespace
}  // namespace zandurex
