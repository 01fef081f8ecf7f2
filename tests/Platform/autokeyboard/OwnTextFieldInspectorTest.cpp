#include "autokeyboard/OwnTextFieldInspector.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "OffscreenApplication.h"

namespace zandurex {
namespace {

class OwnFields : public testing::Test {
 protected:
  void SetUp() override { test::offscreenApplication(); }
};

OwnTextFieldInspector inspecting(QWidget& widget) {
  return OwnTextFieldInspector([&widget] { return &widget; });
}

TEST_F(OwnFields, LineEditIsATextFieldReadInUtf16Units) {
  QLineEdit line(QString::fromUtf8("a😀b ghbdtn"));
  line.setCursorPosition(static_cast<int>(line.text().size()));
  const auto inspector = inspecting(line);
  const auto field = inspector.focusedField();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->role, "AXTextField");
  EXPECT_FALSE(field->isSecure);
  EXPECT_EQ(inspector.caretLocation(), 11);
  const auto snapshot = inspector.layoutSnapshot(9);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->start, 3) << "a window beginning inside the emoji starts after it";
  EXPECT_EQ(snapshot->text, u"b ghbdtn");
  EXPECT_EQ(inspector.textAroundCaret(3, 2), std::make_pair(std::u16string(u"\U0001F600"), std::u16string(u"b ")));
  EXPECT_EQ(inspector.textAroundCaret(11, 5)->second, u"") << "nothing right of a caret at the end";
  EXPECT_FALSE(inspector.textLeftOfCaret(12, 5)) << "a caret beyond the text";
}

TEST_F(OwnFields, PasswordFieldIsNeverReadNorSelected) {
  QLineEdit line("secret");
  line.setEchoMode(QLineEdit::Password);
  const auto inspector = inspecting(line);
  EXPECT_TRUE(inspector.focusedField()->isSecure);
  EXPECT_FALSE(inspector.layoutSnapshot(256));
  EXPECT_FALSE(inspector.canSelectRange());
}

TEST_F(OwnFields, MultiLineViewIsATextArea) {
  QPlainTextEdit text("one\ntwo");
  EXPECT_EQ(inspecting(text).focusedField()->role, "AXTextArea");
}

TEST_F(OwnFields, SelectsOnlyTheExpectedRangeEndingAtTheCaret) {
  QLineEdit line("ab ghbdtn");
  line.setCursorPosition(9);
  const auto inspector = inspecting(line);
  const auto identity = inspector.focusedField()->identity;
  EXPECT_FALSE(inspector.selectRange({{3, 6}, identity, 9, u"другое", false, false})) << "other text there";
  EXPECT_FALSE(inspector.selectRange({{3, 5}, identity, 9, u"hbdtn", false, false})) << "not ending at the caret";
  EXPECT_FALSE(inspector.selectRange({{3, 6}, identity + 1, 9, u"ghbdtn", false, false})) << "another field";
  ASSERT_TRUE(inspector.selectRange({{3, 6}, identity, 9, u"ghbdtn", false, false}));
  EXPECT_EQ(line.selectedText(), "ghbdtn");
  EXPECT_FALSE(inspector.caretLocation()) << "a selection is no caret";
}

TEST_F(OwnFields, PasteConfirmationReadsTheRangeBeforeTheCaret) {
  QLineEdit line("ab привет");
  line.setCursorPosition(9);
  const auto inspector = inspecting(line);
  const auto identity = inspector.focusedField()->identity;
  EXPECT_EQ(inspector.textForPasteConfirmation({3, 6}, identity, false), u"привет");
  EXPECT_FALSE(inspector.textForPasteConfirmation({3, 6}, identity + 1, false));
  line.setCursorPosition(5);
  EXPECT_FALSE(inspector.textForPasteConfirmation({3, 6}, identity, false)) << "the caret before the range's end";
}

}  // namespace
}  // namespace zandurex
