#include "desktop/LiveAutoKeyboardSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "concurrency/QtMainQueue.h"
#include "desktop/FrontmostApplication.h"
#include "settings/InMemoryUserDefaults.h"
#include "sound/DictationSoundPlayer.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class LiveSystem : public testing::Test {
 protected:
  AutoKeyboardSystem system() {
    AutoKeyboardSystem fromApplication;
    fromApplication.isDictating = [] { return true; };
    return liveAutoKeyboardSystem(std::move(fromApplication), accessibility_, defaults_, sounds_, {});
  }
  AccessibilityQueue accessibility_;
  InMemoryUserDefaults defaults_;
  QtMainQueue main_;
  DictationSoundPlayer sounds_{main_, nullptr};  // no sound is played here
};

TEST_F(LiveSystem, TerminalFallbackIsOffUntilTheUserDefaultSaysOn) {
  const auto live = system();
  EXPECT_FALSE(live.terminalFallbackEnabled());
  defaults_.setValue("autoKeyboardTerminalFallback", true);
  EXPECT_TRUE(live.terminalFallbackEnabled());
  EXPECT_TRUE(live.isDictating()) << "what the application filled stays";
  EXPECT_FALSE(live.isPractising());
  EXPECT_EQ(live.ownPID, getpid());
}

TEST_F(LiveSystem, FrontmostApplicationAndWindowOwners) {
  ZANDUREX_REQUIRE_X11();
  test::ChildProcess field(ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py", {"entry"});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  const auto live = system();
  std::optional<AutoKeyboardSystem::App> front;
  ASSERT_TRUE(test::runEventsUntil(
      [&] { return (front = live.frontmostApp()) && front->pid == field.pid(); }, 5s));
  EXPECT_TRUE(front->bundleID);
  const auto window = frontmostApplication()->window;
  EXPECT_EQ(live.windowOwnerPID(static_cast<std::uint32_t>(window)), field.pid());
  EXPECT_EQ(live.windowOwnerPID(0x7ffffff0), std::nullopt) << "a window that does not exist";
}

}  // namespace
}  // namespace zandurex
