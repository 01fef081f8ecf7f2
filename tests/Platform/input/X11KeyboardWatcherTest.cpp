#include "input/X11KeyboardWatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "QtEventLoop.h"
#include "concurrency/QtMainQueue.h"
#include "input/XTestKeystrokes.h"
#include "support/DesktopEnvironment.h"

// Xlib's macros clash with gtest's and Qt's names: include it last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kX11G = 42;
constexpr std::uint32_t kX11LeftShift = 50;
constexpr std::uint32_t kX11LeftControl = 37;

KeyboardTapEvent tapEvent(KeyboardTapEvent::Type type, std::uint32_t x11, std::optional<std::uint32_t> code) {
  KeyboardTapEvent event;
  event.type = type;
  event.x11KeyCode = x11;
  event.keyCode = code;
  return event;
}

TEST(KeyboardEventOf, KeyPressesModifiersAndButtons) {
  auto press = tapEvent(KeyboardTapEvent::Type::keyDown, kX11G, 5);
  press.heldModifiers = {ModifierKey::rightShift, ModifierKey::leftControl};
  press.capsLockOn = true;
  press.origin = KeyboardEventOrigin::own;
  const auto key = keyboardEventOf(press);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->kind, KeyboardEvent::Kind::keyDown);
  EXPECT_EQ(key->keyCode, 5);
  EXPECT_EQ(key->flags, KeyboardEvent::kShiftFlag | KeyboardEvent::kControlFlag | KeyboardEvent::kCapsLockFlag);
  EXPECT_EQ(key->userData, KeyboardEvent::kOwnEventCode);

  EXPECT_FALSE(keyboardEventOf(tapEvent(KeyboardTapEvent::Type::keyUp, kX11G, 5))) << "a key release is no event";
  const auto shiftUp = keyboardEventOf(tapEvent(KeyboardTapEvent::Type::keyUp, kX11LeftShift, 56));
  ASSERT_TRUE(shiftUp);
  EXPECT_EQ(shiftUp->kind, KeyboardEvent::Kind::flagsChanged);
  EXPECT_EQ(keyboardEventOf(tapEvent(KeyboardTapEvent::Type::keyDown, kX11LeftControl, 59))->kind,
            KeyboardEvent::Kind::flagsChanged);
  auto replayed = tapEvent(KeyboardTapEvent::Type::keyDown, kX11G, 5);
  replayed.origin = KeyboardEventOrigin::replayed;
  EXPECT_EQ(keyboardEventOf(replayed)->userData, KeyboardEvent::kReplayEventCode);
  EXPECT_EQ(keyboardEventOf(tapEvent(KeyboardTapEvent::Type::buttonDown, 1, std::nullopt))->kind,
            KeyboardEvent::Kind::mouseDown);
}

TEST(X11KeyboardWatcher, HandsTheUsersAndOurOwnKeysToTheMainThread) {
  ZANDUREX_REQUIRE_X11();
  test::coreApplication();
  QtMainQueue main;
  X11KeyboardWatcher watcher(main);
  std::vector<KeyboardEvent> seen;
  watcher.onEvent = [&](const KeyboardEvent& event) { seen.push_back(event); };
  ASSERT_TRUE(watcher.start());
  EXPECT_TRUE(watcher.start()) << "a second start keeps the one tap";
  EXPECT_TRUE(watcher.isRunning());

  Display* display = XOpenDisplay(nullptr);
  XTestFakeKeyEvent(display, kX11G, True, CurrentTime);
  XTestFakeKeyEvent(display, kX11G, False, CurrentTime);
  XSync(display, False);
  XCloseDisplay(display);
  XTestKeystrokes().postBackspace();

  ASSERT_TRUE(test::runEventsUntil([&] { return seen.size() >= 2; }, 5s));
  EXPECT_EQ(seen[0].keyCode, 5);
  EXPECT_EQ(seen[0].userData, 0) << "the user's key";
  EXPECT_EQ(seen[1].keyCode, 51);
  EXPECT_EQ(seen[1].userData, KeyboardEvent::kOwnEventCode);

  watcher.stop();
  EXPECT_FALSE(watcher.isRunning());
  watcher.stop();
}

}  // namespace
}  // namespace zandurex
