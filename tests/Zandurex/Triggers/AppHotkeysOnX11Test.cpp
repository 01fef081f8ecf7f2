#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Triggers/AppHotkeys.h"
#include "ZandurexCore/hotkeys/HotkeyStoreFakes.h"
#include "concurrency/Clocks.h"
#include "input/X11HotkeyHAL.h"
#include "support/DesktopEnvironment.h"

// Qt's "emit" macro would rename the gesture machine's member: Qt goes after it.
#include "Platform/QtEventLoop.h"
#include "concurrency/QtMainQueue.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const HoverModifiers controlOption{HoverModifiers::control | HoverModifiers::option};
constexpr std::uint32_t kKey = 40;
constexpr std::uint32_t jKey = 38;

// The whole road of an application hotkey on the test display: the bindings
// store, the trigger action table with its hub and adapters, the X11 hot keys.
class AppHotkeysOnX11Test : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    test::coreApplication();
    queue_ = std::make_unique<QtMainQueue>();
    center_ = std::make_unique<HotkeyCenter>(x11HotkeyHAL(*queue_), refusals_, nullptr);
    table_ = TriggerActionTable::make({*center_, *queue_, &Clocks::monotonicSeconds, [] { return false; },
                                       [](const TriggerKeyID&) { return false; }, {}, {}});
    store_ = std::make_unique<HotkeyBindingsStore>(std::make_unique<test::MemoryDocumentFile>(document_), homes_);
    hotkeys_ = std::make_unique<AppHotkeys>(AppHotkeys::Parameters{
        *store_, table_, *queue_, [] { return std::uint64_t{0}; }, [](std::string) {},
        [] { return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()); }});
    other_ = XOpenDisplay(nullptr);
  }
  void TearDown() override {
    if (other_) XCloseDisplay(other_);
    hotkeys_.reset();
    table_.reset();
  }
  void bind(const char* id, std::uint32_t keyCode) {
    ASSERT_EQ(store_->set({TriggerKeyID::combo(keyCode, controlOption), TriggerGesture::tap, 0}, GestureActionID(id)).outcome,
              HotkeyBindingsStore::Outcome::saved);
  }
  void typeControlAlt(KeySym key) {
    for (const KeySym symbol : {KeySym(XK_Control_L), KeySym(XK_Alt_L), key}) press(symbol, true);
    for (const KeySym symbol : {key, KeySym(XK_Alt_L), KeySym(XK_Control_L)}) press(symbol, false);
  }
  void press(KeySym symbol, bool down) {
    XTestFakeKeyEvent(other_, XKeysymToKeycode(other_, symbol), down ? True : False, CurrentTime);
    XSync(other_, False);
  }

  std::unique_ptr<QtMainQueue> queue_;
  HotkeyRefusalLog refusals_;
  std::unique_ptr<HotkeyCenter> center_;
  std::shared_ptr<TriggerActionTable> table_;
  std::shared_ptr<test::MemoryDocument> document_ = std::make_shared<test::MemoryDocument>();
  test::RecordingHomes homes_;
  std::unique_ptr<HotkeyBindingsStore> store_;
  std::unique_ptr<AppHotkeys> hotkeys_;
  Display* other_ = nullptr;
};

TEST_F(AppHotkeysOnX11Test, AShortcutAnotherClientHoldsIsRefusedAndAFreeOneFiresItsAction) {
  XGrabKey(other_, XKeysymToKeycode(other_, XK_k), ControlMask | Mod1Mask, DefaultRootWindow(other_), False,
           GrabModeAsync, GrabModeAsync);
  XSync(other_, False);
  bind("meeting", kKey);
  bind("subtitles", jKey);
  int meetings = 0;
  int subtitles = 0;
  hotkeys_->registerActions({{GestureActionID("meeting"), [] { return false; }, [] { return true; },
                              [&](const TriggerBinding&) { ++meetings; }, [] {}},
                             {GestureActionID("subtitles"), [] { return false; }, [] { return true; },
                              [&](const TriggerBinding&) { ++subtitles; }, [] {}}});

  ASSERT_EQ(refusals_.refusals().size(), 1u);
  EXPECT_EQ(refusals_.refusals()[0].actionKey, "menu.recordMeeting");

  typeControlAlt(XK_j);
  EXPECT_TRUE(test::runEventsUntil([&] { return subtitles == 1; }, 5s));
  EXPECT_EQ(meetings, 0);
}

}  // namespace
}  // namespace zandurex
