// Whether the X server shows our windows, and bringing one back in front, on
// the test session's display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <functional>

#include "desktop/WindowReturn.h"
#include "desktop/WindowVisibility.h"
#include "QtEventLoop.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// Made before any widget and never destroyed.
QApplication& application() {
  static int argc = 1;
  static char name[] = "windows-on-screen-test";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = new QApplication(argc, argv);
  return *app;
}

// Mapping and focus are asynchronous in the X server.
bool runEventsUntil(const std::function<bool()>& holds) { return test::runEventsUntil(holds, 10s); }

class WindowsOnScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    application();
  }

  // A small top-level window, placed apart from the others.
  static void prepare(QWidget& window, int x) {
    window.setGeometry(x, 100, 160, 120);
  }
};

TEST_F(WindowsOnScreenTest, AWindowIsOnScreenOnlyWhileShown) {
  QWidget window;
  prepare(window, 100);
  EXPECT_FALSE(WindowVisibility::isOnScreen(window)) << "no native window yet";
  EXPECT_EQ(window.windowHandle(), nullptr) << "asking must not create one";

  window.winId();  // created, never mapped
  EXPECT_FALSE(WindowVisibility::isOnScreen(window));

  window.show();
  EXPECT_TRUE(runEventsUntil([&] { return WindowVisibility::isOnScreen(window); }));
  window.hide();
  EXPECT_TRUE(runEventsUntil([&] { return !WindowVisibility::isOnScreen(window); }));
}

TEST_F(WindowsOnScreenTest, AnotherShownWindowDoesNotCount) {
  QWidget shown;
  QWidget hidden;
  prepare(shown, 100);
  prepare(hidden, 300);
  hidden.winId();
  shown.show();
  ASSERT_TRUE(runEventsUntil([&] { return WindowVisibility::isOnScreen(shown); }));
  EXPECT_FALSE(WindowVisibility::isOnScreen(hidden));
}

TEST_F(WindowsOnScreenTest, BringingBackGivesTheFocusToTheWindow) {
  QWidget first;
  QWidget second;
  prepare(first, 100);
  prepare(second, 300);
  first.show();
  second.show();
  second.activateWindow();
  ASSERT_TRUE(runEventsUntil([&] { return second.isActiveWindow(); }));

  WindowReturn::bringBack(first);
  EXPECT_TRUE(runEventsUntil([&] { return first.isActiveWindow(); }));
}

TEST_F(WindowsOnScreenTest, BringingBackAHiddenWindowLeavesItHidden) {
  QWidget shown;
  QWidget hidden;
  prepare(shown, 100);
  prepare(hidden, 300);
  shown.show();
  shown.activateWindow();
  ASSERT_TRUE(runEventsUntil([&] { return shown.isActiveWindow(); }));
  hidden.winId();

  WindowReturn::bringBack(hidden);
  QCoreApplication::processEvents();
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_FALSE(WindowVisibility::isOnScreen(hidden));
  EXPECT_TRUE(shown.isActiveWindow());
}

}  // namespace
}  // namespace zandurex
