#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibilityTestSupport.h"
#include "concurrency/QtMainQueue.h"
#include "input/PasteDelivery.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGtkField = ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py";
constexpr int kAlways = 1000;

struct TemplateRow {
  std::string name;
  std::string program;
  std::string kind;  // of the field: "menu" gives it an Edit menu with Paste
  // How many times the predicate says yes before it says no.
  int allowedAnswers;
  bool sent;
  bool viaMenu;
  // The journal line of a menu that did not take the paste.
  bool keystrokeLogged;
};

void PrintTo(const TemplateRow& row, std::ostream* out) { *out << row.name; }

class TemplatePaste : public testing::TestWithParam<TemplateRow> {};

// A paste prepared in advance goes through the menu item found at
// preparation, or falls back to the keystroke; a predicate that turns false
// at any step stops it, and then the field gets nothing.
TEST_P(TemplatePaste, PastesThroughThePreparedRouteWhileAllowed) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  const TemplateRow& row = GetParam();
  AccessibilityQueue accessibility;
  test::ChildProcess field(row.program, {row.kind});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  if (row.kind == "menu") {
    // The tree reaches the bus a moment after the window, and a loaded
    // machine can make the first walk time out: find the item once (it stays
    // cached), so that the preparation finds it too.
    ASSERT_TRUE(test::runEventsUntil(
        [&] {
          return test::onQueue(accessibility, [&] {
            return accessibility.menuItems().prepare(MenuCommand::paste, field.pid()).item != nullptr;
          });
        },
        5s));
  }
  QGuiApplication::clipboard()->setText("из шаблона 👍");

  QtMainQueue queue;
  std::vector<std::string> journal;
  const auto delivery = std::make_shared<PasteDelivery>(queue, accessibility,
                                                        [&](const std::string& line) { journal.push_back(line); });
  std::optional<PasteDelivery::PasteAction> paste;
  delivery->prepareTemplate(std::nullopt, [&](PasteDelivery::PasteAction action) { paste = std::move(action); });
  ASSERT_TRUE(test::runEventsUntil([&] { return paste.has_value(); }, 10s));

  int answers = 0;
  std::optional<bool> sent;
  (*paste)([&] { return answers++ < row.allowedAnswers; }, [&](bool done) { sent = done; });
  ASSERT_TRUE(test::runEventsUntil([&] { return sent.has_value(); }, 10s));
  EXPECT_EQ(*sent, row.sent) << testing::PrintToString(journal);

  const bool arrived = test::runEventsUntil(
      [&] { return field.standardError().find("text:из шаблона 👍\n") != std::string::npos; }, row.sent ? 5s : 500ms);
  EXPECT_EQ(arrived, row.sent) << field.standardError();
  EXPECT_EQ(field.standardError().find("menu:Paste\n") != std::string::npos, row.viaMenu) << field.standardError();
  EXPECT_EQ(std::any_of(journal.begin(), journal.end(),
                        [](const std::string& line) { return line.ends_with(", жмём ⌘V"); }),
            row.keystrokeLogged)
      << testing::PrintToString(journal);
}

const TemplateRow kTemplateRows[] = {
    {"GtkMenu", kGtkField, "menu", kAlways, true, true, false},
    {"QtMenu", QT_TEXT_FIELD, "menu", kAlways, true, true, false},
    {"GtkKeystroke", kGtkField, "entry", kAlways, true, false, true},
    {"QtKeystroke", QT_TEXT_FIELD, "", kAlways, true, false, true},
    {"RefusedAtOnce", kGtkField, "menu", 0, false, false, false},
    {"RefusedBeforeTheMenuPress", kGtkField, "menu", 1, false, false, false},
    {"RefusedBeforeTheKeystroke", kGtkField, "entry", 1, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(PasteDelivery, TemplatePaste, testing::ValuesIn(kTemplateRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
