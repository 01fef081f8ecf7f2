#include "accessibility/AtspiFocusInspector.h"

#include <gtest/gtest.h>

#include "AutoKeyboard/Utf16Text.h"
#include "CorrectorDesktop.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class InspectorOnDesktop : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    ZANDUREX_REQUIRE_ATSPI();
    test::guiApplication();
  }
};

TEST_F(InspectorOnDesktop, SnapshotCountsUtf16UnitsBeforeTheCaret) {
  test::CaretField field({"entry", "a😀bc", "3"});  // caret after "b", in code points
  AccessibilityQueue queue;
  ASSERT_TRUE(field.ready());
  ASSERT_TRUE(test::focusedOf(queue, field.process().pid()));
  const AtspiFocusInspector inspector(queue);
  const auto whole = test::onQueue(queue, [&] { return inspector.layoutSnapshot(256); });
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->caret, 4);
  EXPECT_EQ(whole->start, 0);
  EXPECT_EQ(whole->text, utf16Text("a😀b"));
  EXPECT_EQ(whole->field.role, "AXTextField");
  EXPECT_FALSE(whole->field.isSecure);
  // A window that would begin inside the emoji starts after it.
  const auto cut = test::onQueue(queue, [&] { return inspector.layoutSnapshot(2); });
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->start, 3);
  EXPECT_EQ(cut->text, u"b");
  EXPECT_EQ(test::onQueue(queue, [&] { return inspector.caretLocation(); }), 4);
  EXPECT_EQ(test::onQueue(queue, [&] { return inspector.focusedField(); })->identity, whole->field.identity);
}

TEST_F(InspectorOnDesktop, CaretAtTheStartGivesEmptyText) {
  test::CaretField field({"entry", "word", "0"});
  AccessibilityQueue queue;
  ASSERT_TRUE(field.ready());
  ASSERT_TRUE(test::focusedOf(queue, field.process().pid()));
  const auto snapshot = test::onQueue(queue, [&] { return AtspiFocusInspector(queue).layoutSnapshot(256); });
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->caret, 0);
  EXPECT_TRUE(snapshot->text.empty());
}

TEST_F(InspectorOnDesktop, PasswordFieldIsKnownAndNeverRead) {
  test::CaretField field({"password", "secret"});
  AccessibilityQueue queue;
  ASSERT_TRUE(field.ready());
  ASSERT_TRUE(test::focusedOf(queue, field.process().pid()));
  const AtspiFocusInspector inspector(queue);
  const auto described = test::onQueue(queue, [&] { return inspector.focusedField(); });
  ASSERT_TRUE(described);
  EXPECT_TRUE(described->isSecure);
  EXPECT_FALSE(test::onQueue(queue, [&] { return inspector.layoutSnapshot(256); }));
  EXPECT_FALSE(test::onQueue(queue, [&] { return inspector.textBeforeCaret(256); }));
}

TEST_F(InspectorOnDesktop, MultiLineFieldIsATextArea) {
  test::CaretField field({"lines", "one\ntwo"});
  AccessibilityQueue queue;
  ASSERT_TRUE(field.ready());
  ASSERT_TRUE(test::focusedOf(queue, field.process().pid()));
  const auto described = test::onQueue(queue, [&] { return AtspiFocusInspector(queue).focusedField(); });
  ASSERT_TRUE(described);
  EXPECT_EQ(described->role, "AXTextArea");
}

TEST_F(InspectorOnDesktop, TerminalProbeReadsTheFieldsLabels) {
  test::CaretField field({"entry", ""});
  AccessibilityQueue queue;
  ASSERT_TRUE(field.ready());
  ASSERT_TRUE(test::focusedOf(queue, field.process().pid()));
  const auto probe = test::onQueue(queue, [&] { return AtspiFocusInspector(queue).focusedFieldIsTerminal(); });
  EXPECT_FALSE(probe.showsTerminal()) << probe.logSummary();
}

}  // namespace
}  // namespace zandurex
