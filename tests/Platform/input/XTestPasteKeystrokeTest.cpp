#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ChildProcess.h"
#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "clipboard/SystemClipboard.h"
#include "input/XTestPasteKeystroke.h"
#include "support/DesktopEnvironment.h"

// Xlib's macros (Status, None…) clash with Qt's headers: include it last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// The locked keyboard layout of the display, read and set on a connection
// of the test's own.
class LayoutLock {
 public:
  LayoutLock() : display_(XOpenDisplay(nullptr)) {}
  ~LayoutLock() {
    if (display_ != nullptr) {
      lock(0);
      XCloseDisplay(display_);
    }
  }
  void lock(unsigned group) {
    XkbLockGroup(display_, XkbUseCoreKbd, group);
    XSync(display_, False);
  }
  int group() {
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return state.locked_group;
  }

 private:
  Display* display_;
};

struct TextRow {
  std::string name;
  std::string text;
};

void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class PasteIntoGtkField : public testing::TestWithParam<TextRow> {};

TEST_P(PasteIntoGtkField, ArrivesExactlyWhileTheRussianLayoutIsActive) {
  ZANDUREX_REQUIRE_X11();
  test::guiApplication();
  test::ChildProcess field(ZANDUREX_SOURCE_DIR "/tests/Zandurex/HUD/gtk_field.py");
  std::string log;
  ASSERT_TRUE(test::runEventsUntil([&] { return (log = field.standardError()).find("ready ") != std::string::npos; },
                                   15s))
      << log;

  LayoutLock layout;
  layout.lock(1);
  ASSERT_EQ(layout.group(), 1) << "the test session has no second layout";
  SystemClipboard clipboard;
  clipboard.writeTransient(GetParam().text);
  XTestPasteKeystroke keystroke;
  ASSERT_TRUE(keystroke.send(false));

  const std::string expected = "text:" + GetParam().text + "\n";
  EXPECT_TRUE(test::runEventsUntil([&] { return field.standardError().find(expected) != std::string::npos; }, 5s))
      << field.standardError();
  test::runEventsFor(200ms);
  EXPECT_EQ(layout.group(), 1) << "the user's layout must come back after the keystroke";
}

INSTANTIATE_TEST_SUITE_P(XTestPasteKeystroke, PasteIntoGtkField,
                         testing::Values(TextRow{"Latin", "Hello, world"}, TextRow{"Cyrillic", "Привет, мир ёЁ"},
                                         TextRow{"Emoji", "ok 👍🏽 🇷🇺"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
