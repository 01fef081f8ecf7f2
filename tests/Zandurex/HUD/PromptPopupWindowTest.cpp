#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "HUD/PromptPopupWindow.h"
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

}  // namespace
}  // namespace zandurex
