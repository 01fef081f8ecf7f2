#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "keyboard/XkbKeyboardAccessibility.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

// Switches AccessX controls on the test display and back.
class Controls {
 public:
  Controls() : display_(XOpenDisplay(nullptr)) {}
  ~Controls() {
    set(XkbStickyKeysMask | XkbSlowKeysMask | XkbAccessXKeysMask, 0);
    XCloseDisplay(display_);
  }
  void set(unsigned mask, unsigned values) {
    XkbChangeEnabledControls(display_, XkbUseCoreKbd, mask, values);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

TEST(XkbKeyboardAccessibilityTest, ReadsTheEnabledControlsAnewEachTime) {
  ZANDUREX_REQUIRE_X11();
  Controls controls;
  const XkbKeyboardAccessibility accessibility;
  controls.set(XkbStickyKeysMask | XkbSlowKeysMask | XkbAccessXKeysMask, XkbStickyKeysMask | XkbAccessXKeysMask);
  auto state = accessibility.read();
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->stickyKeys);
  EXPECT_FALSE(state->slowKeys);
  EXPECT_TRUE(state->stickyKeysShortcut);
  controls.set(XkbStickyKeysMask | XkbSlowKeysMask | XkbAccessXKeysMask, XkbSlowKeysMask);
  state = accessibility.read();
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->stickyKeys);
  EXPECT_TRUE(state->slowKeys);
  EXPECT_FALSE(state->stickyKeysShortcut);
}

}  // namespace
}  // namespace zandurex
