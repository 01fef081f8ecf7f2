#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>

#include "Hotkeys/HotkeysTestApplication.h"
#include "Hotkeys/HotkeyBindingRow.h"
#include "ZandurexCore/hotkeys/HotkeyStoreFakes.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

class HotkeyBindingRowTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hotkeysApplication();
  }

  std::shared_ptr<test::MemoryDocument> document = std::make_shared<test::MemoryDocument>();
  test::RecordingHomes homes;
  HotkeyBindingsStore store{std::make_unique<test::MemoryDocumentFile>(document), homes};
};

TEST_F(HotkeyBindingRowTest, EditsGoThroughTheStoreAndRedraw) {
  store.set({TriggerKeyID::key(96), TriggerGesture::tap, 250}, GestureActionID{"meeting"});
  StoredHotkeyBindingRow row("Meeting", store, HotkeyAction::meeting, std::nullopt, 0.3, nullptr);
  const auto hold = row.gestureMenu().findText("settings.dictation.trigger.gesture.hold");
  ASSERT_GE(hold, 0);
  row.gestureMenu().setCurrentIndex(hold);
  EXPECT_EQ(store.bindings().at(GestureActionID{"meeting"}).gesture, TriggerGesture::hold);
  EXPECT_EQ(row.summary().toStdString(), "settings.dictation.trigger.summary.hold");
  EXPECT_FALSE(row.timeControl().isHidden());
  EXPECT_EQ(document->writes, 2);
}

TEST_F(HotkeyBindingRowTest, RecordedKeyIsStoredAndASharedKeyShowsItsConflictOnce) {
  StoredHotkeyBindingRow paste("Paste", store, HotkeyAction::copyLast, std::nullopt, 0.3, nullptr);
  StoredHotkeyBindingRow report("Report", store, HotkeyAction::reportLast, std::nullopt, 0.3, nullptr);
  for (auto* row : {&paste, &report}) {
    row->show();
    row->recorder().startRecording();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, 0, 0);
    QApplication::sendEvent(&row->recorder(), &space);
  }
  EXPECT_EQ(store.bindings().at(GestureActionID{"reportLast"}).key, TriggerKeyID::key(49));
  EXPECT_EQ(paste.feedbackLines(), QStringList{"settings.dictation.trigger.conflict.shortcut"});
}

class StickyKeysOn final : public KeyboardAccessibility {
 public:
  std::optional<KeyboardAccessibilityState> read() const override { return KeyboardAccessibilityState{true, false, false}; }
};

TEST_F(HotkeyBindingRowTest, SingleModifierRowWarnsAboutStickyKeys) {
  const StickyKeysOn accessibility;
  StoredHotkeyBindingRow row("Meeting", store, HotkeyAction::meeting, std::nullopt, 0.3, &accessibility);
  EXPECT_TRUE(row.feedbackLines().isEmpty());
  store.set({TriggerKeyID::modifier(ModifierKey::rightShift), TriggerGesture::tap, 250}, GestureActionID{"meeting"});
  EXPECT_EQ(row.feedbackLines(), QStringList{"settings.hotkey.binding.warning.stickyKeys"});
}

TEST_F(HotkeyBindingRowTest, ActionWithoutStoredRowIsHidden) {
  QWidget window;
  auto* prompt = new StoredHotkeyBindingRow("Prompt", store, HotkeyAction::prompt, std::nullopt, 0.3, nullptr, &window);
  window.show();
  EXPECT_FALSE(prompt->isVisible());
}

}  // namespace
}  // namespace zandurex
