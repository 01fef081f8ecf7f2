#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZandurexCore/hotkeys/HotkeyStoreFakes.h"
#include "hotkeys/StoredHotkeyBinding.h"

namespace zandurex {
namespace {

using enum TriggerGesture;
const auto f5 = TriggerKeyID::key(96);

struct SummaryRow {
  std::string name;
  TriggerRow row;
  std::string summary;
};

class HotkeyRowSummaryTest : public testing::TestWithParam<SummaryRow> {};

TEST_P(HotkeyRowSummaryTest, Summarises) { EXPECT_EQ(hotkeyRowSummary(GetParam().row), GetParam().summary); }

// Without string tables the format keys stand for their texts.
const std::vector<SummaryRow> summaryRows{
    {"WithoutKey", {std::nullopt, hold, 250}, "settings.dictation.trigger.summary.none"},
    {"ImmediateHold", {f5, hold, 0}, "settings.dictation.trigger.summary.hold0"},
    {"TimedHold", {f5, hold, 250}, "settings.dictation.trigger.summary.hold"},
    {"TapHold", {f5, tapHold, 250}, "settings.dictation.trigger.summary.tapHold"},
};
INSTANTIATE_TEST_SUITE_P(Rows, HotkeyRowSummaryTest, testing::ValuesIn(summaryRows),
                         [](const auto& info) { return info.param.name; });

class StoredHotkeyBindingTest : public testing::Test {
 protected:
  std::shared_ptr<test::MemoryDocument> document = std::make_shared<test::MemoryDocument>();
  test::RecordingHomes homes;
  HotkeyBindingsStore store{std::make_unique<test::MemoryDocumentFile>(document), homes};
};

TEST_F(StoredHotkeyBindingTest, RefusalStaysShownUntilTheNextEdit) {
  homes.undoKind = "doubleShift";
  StoredHotkeyBinding meeting(store, HotkeyAction::meeting, std::nullopt);
  StoredHotkeyBinding undo(store, HotkeyAction::keyboardUndo, "doubleShift");
  meeting.write({TriggerKeyID::modifierAnySide(ModifierGroup::shift), tap, 250});
  EXPECT_EQ(meeting.view()->messages,
            std::vector<std::string>{"settings.hotkey.binding.conflict.doubleModifierUndo"});
  EXPECT_EQ(undo.view()->doubleTapLabelKey, "autoKeyboard.undo.doubleShift");

  const auto before = store.bindings();
  undo.applyDoubleTap("doubleShift");
  EXPECT_EQ(store.bindings(), before);
  EXPECT_EQ(undo.view()->messages, std::vector<std::string>{"settings.dictation.trigger.conflict.shortcut"});

  undo.write({f5, tap, 250});
  EXPECT_TRUE(undo.view()->messages.empty());
}

TEST_F(StoredHotkeyBindingTest, EditIsWrittenAndDuplicateTextsShowOnce) {
  StoredHotkeyBinding paste(store, HotkeyAction::copyLast, std::nullopt);
  StoredHotkeyBinding report(store, HotkeyAction::reportLast, std::nullopt);
  paste.write({f5, tap, 250});
  report.write({f5, tap, 250});
  EXPECT_EQ(store.bindings().at(GestureActionID{"reportLast"}).key, f5);
  const auto view = paste.view();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->messages, std::vector<std::string>{"settings.dictation.trigger.conflict.shortcut"});
  EXPECT_FALSE(view->showsTime);
  EXPECT_EQ(view->timeRange.max, 1500);
}

TEST_F(StoredHotkeyBindingTest, WriteFailureShowsOnlyItsText) {
  const auto unusable = std::make_shared<test::MemoryDocument>();
  unusable->contents = "not json";
  unusable->failsMoveAside = true;
  HotkeyBindingsStore keeping(std::make_unique<test::MemoryDocumentFile>(unusable), homes);
  StoredHotkeyBinding paste(keeping, HotkeyAction::copyLast, std::nullopt);
  paste.write({f5, tap, 250});
  EXPECT_EQ(paste.view()->messages, std::vector<std::string>{"settings.hotkey.binding.writeFailed"});
}

TEST_F(StoredHotkeyBindingTest, RecordedKeyInTheUndoRowMakesTheUndoAKeyBinding) {
  StoredHotkeyBinding undo(store, HotkeyAction::keyboardUndo, "doubleCommand");
  undo.write({std::nullopt, tap, 250});
  EXPECT_EQ(homes.undoKind, "combo");
  EXPECT_FALSE(store.bindings().at(HotkeyBindings::keyboardUndoAction()).key);
}

TEST_F(StoredHotkeyBindingTest, ActionWithoutStoredRowShowsNothing) {
  EXPECT_FALSE(StoredHotkeyBinding(store, HotkeyAction::prompt, std::nullopt).view());
}

}  // namespace
}  // namespace zandurex
