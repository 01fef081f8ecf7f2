#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "HUD/HUDTestApplication.h"
#include "Hotkeys/HotkeysTestApplication.h"
#include "Hotkeys/KeyComboRecorderView.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// X11 key codes of the keys the rows press.
constexpr quint32 escape = 9, capsLock = 66, space = 65, letterA = 38, leftShiftKey = 50, rightShiftKey = 62,
                  leftControlKey = 37, leftAlt = 64, rightAlt = 108, leftSuper = 133;

struct KeyStroke {
  QEvent::Type type;
  quint32 scanCode;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  double at = 0;  // seconds
  bool isRepeat = false;
};

KeyStroke down(quint32 code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, double at = 0) {
  return {QEvent::KeyPress, code, modifiers, at};
}
KeyStroke up(quint32 code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, double at = 0) {
  return {QEvent::KeyRelease, code, modifiers, at};
}

void send(QWidget& target, const KeyStroke& stroke) {
  QKeyEvent event(stroke.type, 0, stroke.modifiers, stroke.scanCode, 0, 0, QString(), stroke.isRepeat);
  event.setTimestamp(static_cast<quint64>(stroke.at * 1000));
  QApplication::sendEvent(&target, &event);
}

// What a recorder saw: the keys written, cancels and double taps applied.
struct Outcome {
  std::vector<std::optional<TriggerKeyID>> written;
  int cancels = 0;
  std::vector<std::string> applied;
};

class RecorderFixture : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hotkeysApplication();
  }

  std::unique_ptr<KeyComboRecorderView> recorder(std::optional<TriggerKeyID> key, bool offersDoubleTap = false) {
    KeyComboRecorderView::Options options;
    options.onKeyChanged = [this](const std::optional<TriggerKeyID>& written) { outcome.written.push_back(written); };
    options.onRecordingCancelled = [this] { ++outcome.cancels; };
    if (offersDoubleTap)
      options.doubleModifier = {0.3, [this](const std::string& kind) { outcome.applied.push_back(kind); }};
    auto view = std::make_unique<KeyComboRecorderView>(std::move(key), std::move(options));
    view->show();
    return view;
  }

  Outcome outcome;
};

struct RecordRow {
  std::string name;
  std::vector<KeyStroke> strokes;
  std::optional<TriggerKeyID> written;  // the key written, if any
  bool stillRecording;
  std::string caption;
};

class KeyComboRecorderViewTest : public RecorderFixture, public testing::WithParamInterface<RecordRow> {};

TEST_P(KeyComboRecorderViewTest, RecordsOrRefuses) {
  const auto& row = GetParam();
  const auto view = recorder(TriggerKeyID::key(122));
  view->startRecording();
  for (const auto& stroke : row.strokes) send(*view, stroke);
  EXPECT_EQ(view->isRecording(), row.stillRecording);
  if (row.written)
    EXPECT_EQ(outcome.written, std::vector<std::optional<TriggerKeyID>>{row.written});
  else
    EXPECT_TRUE(outcome.written.empty());
  EXPECT_EQ(view->caption().toStdString(), row.caption);
}

const std::vector<RecordRow> recordRows{
    {"EscapeCancels", {down(escape)}, std::nullopt, false, ""},
    {"AltEscapeIsACombination", {down(leftAlt), down(escape, Qt::AltModifier)},
     TriggerKeyID::combo(53, HoverModifiers{HoverModifiers::option}), false, ""},
    {"CapsLockIsRefusedAndRecordingGoesOn", {down(capsLock)}, std::nullopt, true, "settings.dictation.trigger.capsLock"},
    {"BareLetterIsUnsupported", {down(letterA), {QEvent::KeyPress, letterA, Qt::NoModifier, 0, true}}, std::nullopt,
     true, "settings.dictation.trigger.unsupportedKey"},
    {"BareSpaceIsAKey", {down(space)}, TriggerKeyID::key(49), false, ""},
    {"SuperWithLetterIsACombination", {down(leftSuper), down(letterA, Qt::MetaModifier)},
     TriggerKeyID::combo(0, HoverModifiers{HoverModifiers::command}), false, ""},
    {"SidedModifierSet", {down(leftSuper), down(rightAlt), up(rightAlt), up(leftSuper)},
     TriggerKeyID::modifierSetSided({ModifierKey::leftCommand, ModifierKey::rightOption}), false, ""},
    {"SingleRightShift", {down(rightShiftKey), up(rightShiftKey)}, TriggerKeyID::modifier(ModifierKey::rightShift), false, ""},
    {"BothShiftsAreInvalid", {down(leftShiftKey), down(rightShiftKey)}, std::nullopt, true,
     "settings.hotkey.binding.invalidModifierSet"},
};
INSTANTIATE_TEST_SUITE_P(Rows, KeyComboRecorderViewTest, testing::ValuesIn(recordRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(RecorderFixture, RecordingGrabsTheKeyboardAndSuspendsHotkeys) {
  const auto view = recorder(std::nullopt);
  view->startRecording();
  EXPECT_NE(QWidget::keyboardGrabber(), nullptr);
  EXPECT_TRUE(HotkeyRecordingState::isRecording());
  send(*view, down(escape));
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  EXPECT_FALSE(HotkeyRecordingState::isRecording());
  EXPECT_EQ(outcome.cancels, 1);
}

TEST_F(RecorderFixture, LeavingTheWindowCancels) {
  const auto view = recorder(TriggerKeyID::key(122));
  view->startRecording();
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(view->window(), &deactivate);
  EXPECT_FALSE(view->isRecording());
  EXPECT_EQ(outcome.cancels, 1);
  EXPECT_TRUE(outcome.written.empty());
}

TEST_F(RecorderFixture, SecondRecorderCancelsTheFirst) {
  const auto first = recorder(std::nullopt);
  const auto second = recorder(std::nullopt);
  first->startRecording();
  second->startRecording();
  EXPECT_FALSE(first->isRecording());
  EXPECT_TRUE(second->isRecording());
  EXPECT_EQ(outcome.cancels, 1);
  EXPECT_EQ(HotkeyRecordingState::activeCount(), 1);
  second->cancelRecording();
  EXPECT_EQ(HotkeyRecordingState::activeCount(), 0);
}

TEST_F(RecorderFixture, DoubleShiftWinsOverTheSingleSide) {
  const auto view = recorder(std::nullopt, true);
  view->startRecording();
  for (const auto& stroke : {down(leftShiftKey, Qt::NoModifier, 0), up(leftShiftKey, Qt::ShiftModifier, 0.1),
                             down(leftShiftKey, Qt::NoModifier, 0.2), up(leftShiftKey, Qt::ShiftModifier, 0.25)})
    send(*view, stroke);
  EXPECT_EQ(outcome.applied, std::vector<std::string>{"doubleShift"});
  EXPECT_TRUE(outcome.written.empty());
  test::runEventsFor(700ms);
  EXPECT_TRUE(outcome.written.empty());
}

TEST_F(RecorderFixture, SingleShiftCommitsAfterTwoWindowsAndControlAtOnce) {
  const auto view = recorder(std::nullopt, true);
  view->startRecording();
  send(*view, down(leftShiftKey));
  send(*view, up(leftShiftKey, Qt::ShiftModifier, 0.05));
  EXPECT_TRUE(outcome.written.empty());
  EXPECT_TRUE(test::runEventsUntil([&] { return !outcome.written.empty(); }, 2s));
  EXPECT_EQ(outcome.written.back(), TriggerKeyID::modifier(ModifierKey::leftShift));

  view->startRecording();
  send(*view, down(leftControlKey));
  send(*view, up(leftControlKey, Qt::ControlModifier));
  EXPECT_EQ(outcome.written.back(), TriggerKeyID::modifier(ModifierKey::leftControl));
}

TEST_F(RecorderFixture, EscapeWhileASingleSideIsPendingWritesNothing) {
  const auto view = recorder(std::nullopt, true);
  view->startRecording();
  send(*view, down(rightShiftKey));
  send(*view, up(rightShiftKey, Qt::ShiftModifier));
  send(*view, down(escape));
  test::runEventsFor(700ms);
  EXPECT_TRUE(outcome.written.empty());
  EXPECT_EQ(outcome.cancels, 1);
}

TEST_F(RecorderFixture, ClearStopsAPendingCommitButNotAPlainRecording) {
  const auto view = recorder(TriggerKeyID::key(122), true);
  view->startRecording();
  view->clearKey();
  EXPECT_TRUE(view->isRecording());
  send(*view, down(rightShiftKey));
  send(*view, up(rightShiftKey, Qt::ShiftModifier));
  view->clearKey();
  EXPECT_FALSE(view->isRecording());
  test::runEventsFor(700ms);
  EXPECT_EQ(outcome.written, (std::vector<std::optional<TriggerKeyID>>{std::nullopt, std::nullopt}));
}

TEST_F(RecorderFixture, AnySideSwitchRemembersThePhysicalSide) {
  const auto view = recorder(std::nullopt);
  view->startRecording();
  send(*view, down(rightAlt));
  send(*view, up(rightAlt, Qt::AltModifier));
  view->setAnySide(true);
  EXPECT_EQ(view->triggerKey(), TriggerKeyID::modifierAnySide(ModifierGroup::option));
  view->setAnySide(false);
  EXPECT_EQ(view->triggerKey(), TriggerKeyID::modifier(ModifierKey::rightOption));

  const auto stored = recorder(TriggerKeyID::modifierAnySide(ModifierGroup::option));
  stored->setAnySide(false);
  EXPECT_EQ(stored->triggerKey(), TriggerKeyID::modifier(ModifierKey::leftOption));
}

TEST(KeyComboRecorderWarningTest, EscapeAloneAndCapsLockInAnyFormWarn) {
  EXPECT_EQ(KeyComboRecorderView::systemKeyWarning(TriggerKeyID::key(53)), "settings.hotkey.binding.escapeWarning");
  EXPECT_EQ(KeyComboRecorderView::systemKeyWarning(TriggerKeyID::combo(53, HoverModifiers{HoverModifiers::command})),
            std::nullopt);
  EXPECT_EQ(KeyComboRecorderView::systemKeyWarning(TriggerKeyID::combo(57, HoverModifiers{HoverModifiers::shift})),
            "settings.dictation.trigger.capsLock");
  EXPECT_EQ(KeyComboRecorderView::systemKeyWarning(TriggerKeyID::modifier(ModifierKey::leftShift)), std::nullopt);
}

}  // namespace
}  // namespace zandurex
