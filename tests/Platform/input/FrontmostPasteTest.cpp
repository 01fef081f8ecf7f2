#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "X11Session.h"
#include "clipboard/SystemClipboard.h"
#include "desktop/FrontmostApplication.h"
#include "input/XTestPasteKeystroke.h"
#include "insertion/TerminalApplications.h"
#include "support/DesktopEnvironment.h"
#include "support/TemporaryFolder.h"

// Xlib's macros clash with Qt's headers: include it last.
#include <X11/Xlib.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

std::string contentOf(const std::string& path) {
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Without a window manager nobody hands out the focus: give it to the window.
void focus(test::WindowId window) {
  Display* display = XOpenDisplay(nullptr);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  XCloseDisplay(display);
}

TEST(FrontmostApplication, NamesTheProcessOfTheFocusedGtkWindow) {
  ZANDUREX_REQUIRE_X11();
  test::guiApplication();
  test::ChildProcess field(ZANDUREX_SOURCE_DIR "/tests/Zandurex/HUD/gtk_field.py");
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready ") != std::string::npos; }, 15s));

  const auto frontmost = frontmostApplication();
  ASSERT_TRUE(frontmost.has_value());
  EXPECT_EQ(frontmost->pid, field.pid());
  EXPECT_FALSE(frontmost->identifier.empty());
  EXPECT_FALSE(isTerminalApplication(frontmost->identifier)) << frontmost->identifier;
  ASSERT_TRUE(frontmost->launchedAt.has_value());
  EXPECT_EQ(frontmostApplication(), frontmost) << "the same instance must be named the same way twice";
}

TEST(FrontmostApplication, TerminalGetsThePasteWithShift) {
  ZANDUREX_REQUIRE_X11();
  test::guiApplication();
  const test::TemporaryFolder folder;
  const std::string out = (folder.path() / "typed.txt").string();
  setenv("ZANDUREX_TERMINAL_OUT", out.c_str(), 1);
  test::ChildProcess terminal(ZANDUREX_SOURCE_DIR "/tests/Platform/input/terminal_field.sh");

  test::X11Session session;
  std::optional<test::WindowId> window;
  ASSERT_TRUE(test::runEventsUntil([&] { return (window = session.topLevelWindowOf(terminal.pid())).has_value(); },
                                   15s))
      << terminal.standardError();
  focus(*window);
  std::optional<FrontmostApplication> frontmost;
  ASSERT_TRUE(test::runEventsUntil(
      [&] { return (frontmost = frontmostApplication()) && frontmost->pid == terminal.pid(); }, 5s));
  ASSERT_TRUE(isTerminalApplication(frontmost->identifier)) << frontmost->identifier;
  // The shell inside starts a moment after the window.
  ASSERT_TRUE(test::runEventsUntil([&] { return std::ifstream(out).good(); }, 10s));

  SystemClipboard clipboard;
  const std::string text = "echo Привет 👋";
  clipboard.writeTransient(text);
  XTestPasteKeystroke keystroke;
  ASSERT_TRUE(keystroke.send(true));
  EXPECT_TRUE(test::runEventsUntil([&] { return contentOf(out) == text; }, 5s)) << "got: " << contentOf(out);
}

}  // namespace
}  // namespace zandurex
