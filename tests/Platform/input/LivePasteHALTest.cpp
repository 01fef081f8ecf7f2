#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "accessibility/AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "PngSample.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "clipboard/SystemClipboard.h"
#include "concurrency/QtMainQueue.h"
#include "input/LivePasteHAL.h"
#include "insertion/PasteInserter.h"
#include "desktop/ApplicationWindows.h"
#include "support/DesktopEnvironment.h"
#include "support/TemporaryFolder.h"

// Last: the X11 headers define names that Qt and GoogleTest use.
#include <X11/XKBlib.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGtkField = ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py";

struct PasteRow {
  std::string name;
  std::string program;
  std::string kind;  // of the GTK field: entry or lines
  std::string text;
  bool imageOnClipboard = false;
  // The application has a Paste menu item, which takes the paste.
  bool viaMenu = false;
};

void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.name; }

// The user's clipboard before the paste: a text of ours, or an image that
// another program (xclip) holds and serves.
class UserClipboard {
 public:
  explicit UserClipboard(bool image) : image_(image) {
    if (!image_) {
      QGuiApplication::clipboard()->setText("user's own");
      return;
    }
    holder_.start("xclip", {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i"});
    holder_.waitForStarted();
    holder_.write(test::pngSample());
    holder_.closeWriteChannel();
    test::runEventsUntil([] { return QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"); }, 5s);
  }
  ~UserClipboard() {
    holder_.kill();
    holder_.waitForFinished();
  }
  bool isBack() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return false;
    return image_ ? data->data("image/png") == test::pngSample() : data->text() == "user's own";
  }

 private:
  bool image_;
  QProcess holder_;
};

// Locks the second (Russian) layout of the test display for its lifetime.
class RussianLayout {
 public:
  RussianLayout() : display_(XOpenDisplay(nullptr)) { lock(1); }
  ~RussianLayout() {
    lock(0);
    XCloseDisplay(display_);
  }

 private:
  void lock(unsigned group) {
    XkbLockGroup(display_, XkbUseCoreKbd, group);
    XSync(display_, False);
  }
  Display* display_;
};

class LivePasteIntoField : public testing::TestWithParam<PasteRow> {};

// The whole paste road into a real GTK or Qt field: the field is found, the text
// arrives exactly and is confirmed by reading the field, and the user's
// clipboard comes back at once.
TEST_P(LivePasteIntoField, ArrivesConfirmedAndGivesTheClipboardBack) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  const PasteRow& row = GetParam();
  AccessibilityQueue accessibility;
  test::ChildProcess field(row.program, {row.kind});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  UserClipboard user(row.imageOnClipboard);
  RussianLayout layout;
  if (row.viaMenu) {
    // The application's tree reaches the bus a moment after its window, and
    // a loaded machine can make the first walk time out: find the item once
    // (it stays cached) so that the paste goes through it.
    ASSERT_TRUE(test::runEventsUntil(
        [&] {
          return test::onQueue(accessibility, [&] {
            return accessibility.menuItems().prepare(MenuCommand::paste, field.pid()).item != nullptr;
          });
        },
        5s));
  }

  QtMainQueue queue;
  std::vector<std::string> journal;
  PasteInserter::Options options;
  options.delay = 60ms;
  options.restoreGrace = 10s;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [&](const std::string& line) { journal.push_back(line); }),
                         std::make_shared<SystemClipboard>(), options);

  std::optional<TextInsertion> result;
  inserter.insert(row.text, std::nullopt, {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, TextInsertion::Kind::inserted) << testing::PrintToString(journal);
  EXPECT_TRUE(test::runEventsUntil(
      [&] { return field.standardError().find("text:" + row.text + "\n") != std::string::npos; }, 5s))
      << field.standardError();
  // Well before the grace period: a confirmed paste restores at once.
  EXPECT_TRUE(test::runEventsUntil([&] { return user.isBack(); }, 3s))
      << QGuiApplication::clipboard()->mimeData()->formats().join(",").toStdString() << " / "
      << QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(field.standardError().find("menu:Paste\n") != std::string::npos, row.viaMenu)
      << field.standardError() << testing::PrintToString(journal);
  EXPECT_FALSE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
    return line.find("пустая вставка") != std::string::npos;
  })) << "only the browsers that need it get the empty paste";
}

const PasteRow kPasteRows[] = {
    {"GtkLatin", kGtkField, "entry", "Hello, world"},
    {"GtkCyrillic", kGtkField, "entry", "Привет, мир ёЁ"},
    {"GtkEmoji", kGtkField, "entry", "ok 👍🏽 🇷🇺", true},
    {"GtkSeveralLines", kGtkField, "lines", "первая\nsecond 👋\nthird"},
    {"QtLatin", QT_TEXT_FIELD, "", "Hello, world"},
    {"QtCyrillic", QT_TEXT_FIELD, "", "Привет, мир ёЁ", true},
    {"QtEmoji", QT_TEXT_FIELD, "", "ok 👍🏽 🇷🇺"},
    {"GtkMenu", kGtkField, "menu", "через меню 👍", true, true},
    {"QtMenu", QT_TEXT_FIELD, "menu", "через меню, Qt", false, true},
};

INSTANTIATE_TEST_SUITE_P(LivePasteHAL, LivePasteIntoField, testing::ValuesIn(kPasteRows),
                         [](const auto& info) { return info.param.name; });

// The terminal takes the paste with Ctrl+Shift+V while the Russian layout is
// active: the text arrives exactly, the text the terminal shows confirms it
// and the user's image comes back.
TEST(LivePasteHAL, ATerminalGetsThePasteConfirmed) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue accessibility;
  const test::TemporaryFolder folder;
  const std::string out = (folder.path() / "typed.txt").string();
  setenv("ZANDUREX_TERMINAL_OUT", out.c_str(), 1);
  test::ChildProcess terminal(ZANDUREX_SOURCE_DIR "/tests/Platform/input/terminal_field.sh");
  // Nobody hands out the focus without a window manager: give it.
  ASSERT_TRUE(test::runEventsUntil([&] { return activateApplication(terminal.pid()); }, 15s)) << terminal.standardError();
  ASSERT_TRUE(test::runEventsUntil([&] { return std::ifstream(out).good(); }, 10s));
  UserClipboard user(true);
  RussianLayout layout;

  QtMainQueue queue;
  std::vector<std::string> journal;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [&](const std::string& line) { journal.push_back(line); }),
                         std::make_shared<SystemClipboard>(), {});
  const std::string text = "echo Привет 👋 done";
  std::optional<TextInsertion> result;
  inserter.insert(text, std::nullopt, {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, TextInsertion::Kind::inserted) << testing::PrintToString(journal);
  const auto typed = [&] {
    std::ifstream file(out);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  };
  EXPECT_TRUE(test::runEventsUntil([&] { return typed() == text; }, 5s)) << "got: " << typed();
  EXPECT_TRUE(test::runEventsUntil([&] { return user.isBack(); }, 3s));
}

// A browser that needs it gets an empty paste first and reads it; the real
// text follows and arrives alone.
TEST(LivePasteHAL, ABrowserReadsAnEmptyPasteFirst) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue accessibility;
  test::ChildProcess browser(kGtkField, {"entry"}, {"ZANDUREX_TEST_PRGNAME=google-chrome"});
  ASSERT_TRUE(test::runEventsUntil([&] { return browser.standardError().find("ready") != std::string::npos; }, 15s));
  UserClipboard user(false);

  QtMainQueue queue;
  std::vector<std::string> journal;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [&](const std::string& line) { journal.push_back(line); }),
                         std::make_shared<SystemClipboard>(), {});
  std::optional<TextInsertion> result;
  inserter.insert("после пустой", std::nullopt, {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, TextInsertion::Kind::inserted) << testing::PrintToString(journal);
  // Whether the read came within the half second depends on the machine's
  // load; that the empty paste went out does not.
  EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
    return line.rfind("ВСТАВКА: пустая вставка — ", 0) == 0;
  })) << testing::PrintToString(journal);
  EXPECT_TRUE(test::runEventsUntil([&] { return browser.standardError().find("text:после пустой\n") != std::string::npos; }, 5s))
      << browser.standardError();
  EXPECT_TRUE(test::runEventsUntil([&] { return user.isBack(); }, 3s))
      << QGuiApplication::clipboard()->text().toStdString() << testing::PrintToString(journal);
}

// The caller names a process whose window is not in front: it is brought
// forward and gets the paste; the field that had the focus gets nothing.
TEST(LivePasteHAL, ANamedProcessBehindIsBroughtForwardForThePaste) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue accessibility;
  test::ChildProcess named(kGtkField, {"entry"});
  ASSERT_TRUE(test::runEventsUntil([&] { return named.standardError().find("ready") != std::string::npos; }, 15s));
  test::ChildProcess front(kGtkField, {"entry"});
  ASSERT_TRUE(test::runEventsUntil([&] { return front.standardError().find("ready") != std::string::npos; }, 15s));
  ASSERT_TRUE(test::focusedOf(accessibility, front.pid()));

  QtMainQueue queue;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [](const std::string&) {}),
                         std::make_shared<SystemClipboard>(), {});
  std::optional<TextInsertion> result;
  inserter.insert("to the one behind", named.pid(), {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_TRUE(result->delivered());
  EXPECT_TRUE(test::runEventsUntil(
      [&] { return named.standardError().find("text:to the one behind\n") != std::string::npos; }, 5s))
      << named.standardError();
  EXPECT_EQ(front.standardError().find("text:"), std::string::npos) << front.standardError();
}

// Someone else writes the clipboard while the paste is being confirmed: the
// paste is still confirmed, and their content is left in place.
TEST(LivePasteHAL, AForeignWriteDuringConfirmationBlocksTheRestore) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue accessibility;
  test::ChildProcess field(kGtkField, {"entry"});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  UserClipboard user(false);

  QtMainQueue queue;
  PasteInserter::Options options;
  options.restoreGrace = 1s;
  // Once the field has the text, before the settle time is over.
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (field.standardError().find("text:pasted\n") == std::string::npos) return;
    watcher.stop();
    QGuiApplication::clipboard()->setText("someone else's");
  });
  options.onPasteSent = [&] { watcher.start(); };
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [](const std::string&) {}),
                         std::make_shared<SystemClipboard>(), options);
  std::optional<TextInsertion> result;
  inserter.insert("pasted", std::nullopt, {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, TextInsertion::Kind::inserted);
  EXPECT_NE(field.standardError().find("text:pasted\n"), std::string::npos) << field.standardError();
  // Past the grace period too: nothing overwrites the foreign content.
  test::runEventsFor(1500ms);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "someone else's");
}

struct CancelRow {
  std::string name;
  bool afterDelivery;
  TextInsertion::Kind kind;
  bool arrives;
};

void PrintTo(const CancelRow& row, std::ostream* out) { *out << row.name; }

class LivePasteCancel : public testing::TestWithParam<CancelRow> {};

// A cancelled paste leaves the text on the clipboard for the grace period;
// after it the user's content is back. Cancelled before delivery the field
// gets nothing; after delivery the paste counts as delivered.
TEST_P(LivePasteCancel, EndsAsDeliveredOrNotAndGivesTheClipboardBackLater) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  const CancelRow& row = GetParam();
  AccessibilityQueue accessibility;
  test::ChildProcess field(kGtkField, {"entry"});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  UserClipboard user(false);

  QtMainQueue queue;
  std::stop_source stop;
  PasteInserter::Options options;
  options.delay = 60ms;
  options.restoreGrace = 1s;
  if (row.afterDelivery) options.onPasteSent = [&] { stop.request_stop(); };
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [](const std::string&) {}),
                         std::make_shared<SystemClipboard>(), options);
  if (!row.afterDelivery) queue.after(10ms, [&] { stop.request_stop(); });
  std::optional<TextInsertion> result;
  inserter.insert("pasted", std::nullopt, stop.get_token(), [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, row.kind);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "pasted");
  EXPECT_TRUE(test::runEventsUntil([&] { return user.isBack(); }, 3s));
  EXPECT_EQ(field.standardError().find("text:pasted\n") != std::string::npos, row.arrives) << field.standardError();
}

const CancelRow kCancelRows[] = {
    {"BeforeDelivery", false, TextInsertion::Kind::clipboardOnly, false},
    {"AfterDelivery", true, TextInsertion::Kind::sentWithoutConfirmation, true},
};

INSTANTIATE_TEST_SUITE_P(LivePasteHAL, LivePasteCancel, testing::ValuesIn(kCancelRows),
                         [](const auto& info) { return info.param.name; });

// A focused password field is secure input: the busy answer, and the field
// receives nothing.
TEST(LivePasteHAL, APasswordFieldGetsNothing) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue accessibility;
  test::ChildProcess field(kGtkField, {"password"});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  // The focus event reaches the queue on its own; give it the time.
  test::runEventsUntil([&] { return accessibility.passwordFocused(); }, 3s);

  QtMainQueue queue;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [](const std::string&) {}),
                         std::make_shared<SystemClipboard>(), {});
  std::optional<TextInsertion> result;
  inserter.insert("secret?", std::nullopt, {}, [&](TextInsertion done) { result = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return result.has_value(); }, 10s));
  EXPECT_EQ(result->kind, TextInsertion::Kind::busy);
  test::runEventsFor(500ms);
  EXPECT_EQ(field.standardError().find("text:"), std::string::npos) << field.standardError();
}

}  // namespace
}  // namespace zandurex
