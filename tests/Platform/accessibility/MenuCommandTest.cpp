#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <csignal>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "accessibility/MenuCommand.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = MenuOutcome::Kind;
using test::onQueue;

constexpr const char* kGtkField = ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py";

struct ToolkitRow {
  std::string name;
  std::string program;
  std::vector<std::string> withMenu;
  std::vector<std::string> withoutMenu;
};

void PrintTo(const ToolkitRow& row, std::ostream* out) { *out << row.name; }

// An application of the toolkit, started and focused.
class Application {
 public:
  Application(const std::string& program, const std::vector<std::string>& arguments) : process_(program, arguments) {}
  bool ready() {
    return test::runEventsUntil([&] { return process_.standardError().find("ready") != std::string::npos; }, 15s);
  }
  bool wrote(const std::string& line) { return process_.standardError().find(line + "\n") != std::string::npos; }
  std::int32_t pid() const { return process_.pid(); }
  std::string log() { return process_.standardError(); }

 private:
  test::ChildProcess process_;
};

class MenuCommandIn : public testing::TestWithParam<ToolkitRow> {};

// Both applications list a Shift+Ctrl+V item first: only the plain Ctrl+V
// one is pressed, and it pastes.
TEST_P(MenuCommandIn, PressesThePlainCtrlVItem) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  Application application(GetParam().program, GetParam().withMenu);
  ASSERT_TRUE(application.ready()) << application.log();
  QGuiApplication::clipboard()->setText("from the menu");

  std::optional<MenuOutcome> outcome;
  ASSERT_TRUE(test::runEventsUntil(
      [&] {
        // The application's tree reaches the bus a moment after its window.
        outcome = onQueue(queue, [&] { return queue.menuItems().press(MenuCommand::paste, application.pid()); });
        return outcome->kind != Kind::noMenu;
      },
      5s));
  EXPECT_EQ(outcome->kind, Kind::pressed) << outcome->reason();
  EXPECT_TRUE(test::runEventsUntil([&] { return application.wrote("text:from the menu"); }, 5s)) << application.log();
  EXPECT_TRUE(application.wrote("menu:Paste"));
  EXPECT_FALSE(application.wrote("menu:Paste Special"));
}

// A refusal just before the press presses nothing and keeps the found item
// for the next paste; an application without the item says so.
TEST_P(MenuCommandIn, ARefusalCancelsAndAMissingItemIsNamed) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  Application application(GetParam().program, GetParam().withMenu);
  ASSERT_TRUE(application.ready()) << application.log();
  ASSERT_TRUE(test::runEventsUntil(
      [&] { return onQueue(queue, [&] { return queue.menuItems().prepare(MenuCommand::paste, application.pid()).item != nullptr; }); },
      5s));

  const auto refused = onQueue(queue, [&] {
    return queue.menuItems().press(MenuCommand::paste, application.pid(), [] { return false; });
  });
  EXPECT_EQ(refused.kind, Kind::cancelled);
  // A loaded machine can make a read of the walk time out: that reads as no menu.
  std::optional<MenuOutcome> copy;
  test::runEventsUntil(
      [&] {
        copy = onQueue(queue, [&] { return queue.menuItems().press(MenuCommand::copy, application.pid()); });
        return copy->kind != Kind::noMenu;
      },
      5s);
  EXPECT_EQ(copy->kind, Kind::noItem);
  EXPECT_EQ(onQueue(queue, [&] { return queue.menuItems().press(MenuCommand::paste, application.pid()); }).kind,
            Kind::pressed);
  EXPECT_TRUE(test::runEventsUntil([&] { return application.wrote("menu:Paste"); }, 5s));
  const std::string log = application.log();
  EXPECT_EQ(log.find("menu:Paste\n"), log.rfind("menu:Paste\n")) << "pressed once: " << log;
}

// The item found before went away with its menu: the press finds the new
// one and presses it in the same call.
TEST(MenuCommand, AStaleItemIsSearchedAgainAndTheNewOnePressed) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  Application application(kGtkField, {"menu"});
  ASSERT_TRUE(application.ready()) << application.log();
  ASSERT_TRUE(test::runEventsUntil(
      [&] { return onQueue(queue, [&] { return queue.menuItems().prepare(MenuCommand::paste, application.pid()).item != nullptr; }); },
      5s));
  ::kill(application.pid(), SIGUSR2);
  ASSERT_TRUE(test::runEventsUntil([&] { return application.wrote("menu rebuilt"); }, 5s));
  QGuiApplication::clipboard()->setText("through the new menu");

  const auto outcome = onQueue(queue, [&] { return queue.menuItems().press(MenuCommand::paste, application.pid()); });
  EXPECT_EQ(outcome.kind, Kind::pressed) << outcome.reason();
  EXPECT_TRUE(test::runEventsUntil([&] { return application.wrote("text:through the new menu"); }, 5s))
      << application.log();
}

// An item prepared in advance is pressed as it is: gone with its menu, the
// press fails without a search, and the cache lets go of it so that the next
// preparation finds the new one.
TEST(MenuCommand, APreparedItemGoneWithItsMenuFailsAndIsForgotten) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  Application application(kGtkField, {"menu"});
  ASSERT_TRUE(application.ready()) << application.log();
  AtspiRef<AtspiAccessible> stale;
  ASSERT_TRUE(test::runEventsUntil(
      [&] {
        stale = onQueue(queue, [&] { return queue.menuItems().prepare(MenuCommand::paste, application.pid()).item; });
        return stale != nullptr;
      },
      5s));
  ::kill(application.pid(), SIGUSR2);
  ASSERT_TRUE(test::runEventsUntil([&] { return application.wrote("menu rebuilt"); }, 5s));

  const auto outcome = onQueue(
      queue, [&] { return queue.menuItems().pressPrepared(MenuCommand::paste, application.pid(), stale.get()); });
  EXPECT_EQ(outcome.kind, Kind::failed) << outcome.reason();
  const bool freshFound = onQueue(queue, [&] {
    const auto fresh = queue.menuItems().prepare(MenuCommand::paste, application.pid()).item;
    return fresh != nullptr && fresh.get() != stale.get();
  });
  EXPECT_TRUE(freshFound);
  onQueue(queue, [&] {
    stale = nullptr;
    return true;
  });
  EXPECT_FALSE(application.wrote("menu:Paste")) << application.log();
}

TEST_P(MenuCommandIn, AnApplicationWithoutAMenuBarHasNoMenu) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  Application application(GetParam().program, GetParam().withoutMenu);
  ASSERT_TRUE(application.ready()) << application.log();
  // Its field is on the bus once the focus can be found there.
  ASSERT_TRUE(test::focusedOf(queue, application.pid()));
  EXPECT_EQ(onQueue(queue, [&] { return queue.menuItems().press(MenuCommand::paste, application.pid()); }).kind,
            Kind::noMenu);
}

const ToolkitRow kToolkits[] = {
    {"Gtk", kGtkField, {"menu"}, {"entry"}},
    {"Qt", QT_TEXT_FIELD, {"menu"}, {}},
};

INSTANTIATE_TEST_SUITE_P(MenuCommand, MenuCommandIn, testing::ValuesIn(kToolkits),
                         [](const auto& info) { return info.param.name; });

TEST(MenuOutcome, ReasonsNameTheFailureCode) {
  EXPECT_EQ((MenuOutcome{Kind::failed, -25}).reason(), "нажатие не прошло, AXError -25");
  EXPECT_EQ((MenuOutcome{Kind::noReply, 0}).reason(), "приложение не ответило за срок Accessibility");
}

}  // namespace
}  // namespace zandurex
