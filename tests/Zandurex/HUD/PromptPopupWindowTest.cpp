#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "ChildProcess.h"
#include "HUD/PromptPopupWindow.h"
#include "X11Session.h"
#include "desktop/CaretLocator.h"
#include "HUDTestApplication.h"
#include "localization/Localization.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Answers = std::vector<std::optional<std::string>>;

void press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? "\r" : QString());
  QApplication::sendEvent(&target, &down);
}

QPushButton& button(PromptPopupWindow& popup, const char* key) {
  for (QPushButton* candidate : popup.findChildren<QPushButton*>()) {
    if (candidate->text() == QString::fromStdString(L(key))) return *candidate;
  }
  throw std::runtime_error("no button");
}

struct ActionRow {
  std::string name;
  // What the user does with the popup showing "draft".
  void (*act)(PromptPopupWindow&);
  Answers answers;
};

const ActionRow kActionRows[] = {
    {"SendReturnsTheEditedText",
     [](PromptPopupWindow& popup) {
       popup.editor().appendPlainText("more");
       button(popup, "promptPopup.send").click();
     },
     {"draft\nmore"}},
    {"CtrlReturnSends",
     [](PromptPopupWindow& popup) { press(popup.editor(), Qt::Key_Return, Qt::ControlModifier); },
     {"draft"}},
    {"ReturnAloneBreaksTheLine",
     [](PromptPopupWindow& popup) {
       press(popup.editor(), Qt::Key_Return);
       press(popup.editor(), Qt::Key_Return, Qt::ControlModifier);
     },
     {"draft\n"}},
    {"EmptiedEditorSendsAnEmptyText",
     [](PromptPopupWindow& popup) {
       popup.editor().clear();
       button(popup, "promptPopup.send").click();
     },
     {""}},
    {"EscapeCancels", [](PromptPopupWindow& popup) { press(popup.editor(), Qt::Key_Escape); }, {std::nullopt}},
    {"CancelButtonCancels",
     [](PromptPopupWindow& popup) { button(popup, "promptPopup.cancel").click(); },
     {std::nullopt}},
    {"ClosingTheWindowCancels", [](PromptPopupWindow& popup) { popup.close(); }, {std::nullopt}},
    {"SendingTwiceAnswersOnce",
     [](PromptPopupWindow& popup) {
       button(popup, "promptPopup.send").click();
       button(popup, "promptPopup.send").click();
     },
     {"draft"}},
    {"CallerCancellationAnswersNothing", [](PromptPopupWindow& popup) { popup.cancel(); }, {std::nullopt}},
};

class PromptPopupAction : public testing::TestWithParam<ActionRow> {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
  }
};

TEST_P(PromptPopupAction, AnswersOnce) {
  PromptPopupWindow popup;
  Answers answers;
  popup.present("draft", [&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
  ASSERT_TRUE(test::runEventsUntil([&] { return popup.isVisible(); }, 2s));
  EXPECT_TRUE(answers.empty());
  GetParam().act(popup);
  EXPECT_EQ(answers, GetParam().answers);
  EXPECT_FALSE(popup.isVisible());
}

INSTANTIATE_TEST_SUITE_P(PromptPopupWindow, PromptPopupAction, testing::ValuesIn(kActionRows),
                         [](const auto& info) { return info.param.name; });

struct RefusalRow {
  std::string name;
  bool canShow;
  bool presentedBefore;
};

const RefusalRow kRefusalRows[] = {
    {"WindowThatCannotShowAnswersNothingAtOnce", false, false},
    {"ResolvedPopupAnswersNothingAtOnce", true, true},
};

class PromptPopupRefusal : public testing::TestWithParam<RefusalRow> {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
  }
};

TEST_P(PromptPopupRefusal, NeverLeavesTheCallerWaiting) {
  PromptPopupWindow popup([can = GetParam().canShow] { return can; });
  if (GetParam().presentedBefore) {
    popup.present("first", [](std::optional<std::string>) {});
    popup.cancel();
  }
  Answers answers;
  popup.present("draft", [&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
  EXPECT_EQ(answers, Answers{std::nullopt});
  test::runEventsFor(100ms);
  EXPECT_FALSE(popup.isVisible());
}

INSTANTIATE_TEST_SUITE_P(PromptPopupWindow, PromptPopupRefusal, testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(PromptPopupAction, PasteButtonFollowsTheClipboardWhenBuilt) {
  QApplication::clipboard()->clear();
  PromptPopupWindow popup;
  popup.present("draft", [](std::optional<std::string>) {});
  EXPECT_FALSE(popup.pasteButton().isEnabled());
  QApplication::clipboard()->setText("copied");
  test::runEventsFor(100ms);
  EXPECT_FALSE(popup.pasteButton().isEnabled()) << "the button changed while the popup was open";
  popup.cancel();
}

struct PlacementRow {
  std::string name;
  std::optional<HUDRect> caret;
  // The popup's top-left corner from its size and the primary screen's
  // available area.
  std::function<QPoint(QSize popup, QRect screen)> topLeft;
  // ctest lists the row by its name.
  friend void PrintTo(const PlacementRow& row, std::ostream* out) { *out << row.name; }
};

const PlacementRow kPlacementRows[] = {
    {"EightPointsUnderTheCaret", HUDRect{200, 300, 0, 18}, [](QSize, QRect) { return QPoint(200, 326); }},
    {"CentredWithoutACaret", std::nullopt,
     [](QSize popup, QRect screen) { return screen.center() - QPoint(popup.width() / 2, popup.height() / 2); }},
};

class PromptPopupPlacement : public testing::TestWithParam<PlacementRow> {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
  }
};

TEST_P(PromptPopupPlacement, OpensUnderTheCaretOfTheFocusedField) {
  PromptPopupWindow popup;
  popup.caretBounds = [caret = GetParam().caret] { return caret; };
  popup.present("draft", [](std::optional<std::string>) {});
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(popup.pos(), GetParam().topLeft(popup.size(), screen));
  popup.cancel();
}

INSTANTIATE_TEST_SUITE_P(PromptPopupWindow, PromptPopupPlacement, testing::ValuesIn(kPlacementRows),
                         [](const auto& info) { return info.param.name; });

TEST(CaretLocator, FindsTheCaretOfAFocusedGtkField) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::hudApplication();
  test::ChildProcess field(ZANDUREX_SOURCE_DIR "/tests/Zandurex/HUD/gtk_field.py");
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready ") != std::string::npos; }, 15s))
      << field.standardError();
  test::X11Session session;
  session.tapKey("a");
  session.tapKey("b");
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("text:ab") != std::string::npos; }, 5s));
  std::optional<HUDRect> caret;
  // The bridge of the field's toolkit may need a moment to answer.
  ASSERT_TRUE(test::runEventsUntil([&] { return (caret = caretBounds()).has_value(); }, 5s))
      << "no caret found through the accessibility bus";
  // The field's window stands at 40, 40 and is 300 × 60 without decorations.
  EXPECT_GT(caret->x, 40);
  EXPECT_LT(caret->x, 340);
  EXPECT_GE(caret->y, 40);
  EXPECT_LT(caret->maxY(), 110);
  EXPECT_GT(caret->height, 0);
  // One letter fewer moves the caret left.
  session.tapKey("BackSpace");
  std::optional<HUDRect> shorter;
  ASSERT_TRUE(test::runEventsUntil([&] { return (shorter = caretBounds()) && shorter->x < caret->x; }, 5s))
      << "the caret did not move left with the deleted letter";
}

}  // namespace
}  // namespace zandurex
