#include <optional>
#include <string>

#include "Dictation/DictationControllerHarness.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/Clocks.h"

namespace zandurex::test {
namespace {

using Kind = DictationController::State::Kind;

enum class Start { idle, warmingUp, recording, recordingTranslated, finishing };

struct EventRow {
  std::string name;
  Start start;
  double secondsAfterPress;
  std::function<void(DictationController&)> event;
  Kind expected;
};

void press(DictationController& controller, HotkeyCombo combo) {
  controller.handlePress(combo, DictationPressSource::hotkey);
}

class DictationStateTableTest : public DictationControllerTest, public ::testing::WithParamInterface<EventRow> {
 protected:
  void arrange(Start start) {
    switch (start) {
      case Start::idle:
        return;
      case Start::warmingUp:
        press(*controller, HotkeyCombo::optionSpace);
        return;
      case Start::recording:
        startRecording();
        return;
      case Start::recordingTranslated:
        startRecording(HotkeyCombo::optionCtrlSpace);
        return;
      case Start::finishing:
        // A recognition still running keeps the session finishing.
        startRecording();
        recognizer.hold(1);
        controller->recognize(chunk(1));
        clock += 1;
        press(*controller, HotkeyCombo::optionSpace);
        drainUntil([&] { return !recognizer.startedChunks().empty(); });
        ASSERT_EQ(controller->state().kind(), Kind::finishing);
        return;
    }
  }
};

TEST_P(DictationStateTableTest, EventMovesStateAsTheTableSays) {
  const auto& row = GetParam();
  arrange(row.start);
  clock = 100 + row.secondsAfterPress + (row.start == Start::finishing ? 1 : 0);
  row.event(*controller);
  EXPECT_EQ(controller->state().kind(), row.expected);
}

const auto plainPress = [](DictationController& c) { press(c, HotkeyCombo::optionSpace); };
const auto translatedPress = [](DictationController& c) { press(c, HotkeyCombo::optionCtrlSpace); };
const auto promptPress = [](DictationController& c) { press(c, HotkeyCombo::promptDictation); };
const auto holdRelease = [](DictationController& c) { c.stopHoldToTalk(); };
const auto cross = [](DictationController& c) { c.handleCross(); };

INSTANTIATE_TEST_SUITE_P(
    Events, DictationStateTableTest,
    ::testing::Values(EventRow{"IdlePlainPressStartsWarmUp", Start::idle, 0, plainPress, Kind::warmingUp},
                      EventRow{"IdlePromptPressStartsNothing", Start::idle, 0, promptPress, Kind::idle},
                      EventRow{"IdleHoldReleaseChangesNothing", Start::idle, 0, holdRelease, Kind::idle},
                      EventRow{"IdleCrossStaysIdle", Start::idle, 0, cross, Kind::idle},
                      EventRow{"WarmUpPressOnlyAsksForAStop", Start::warmingUp, 1, plainPress, Kind::warmingUp},
                      EventRow{"WarmUpHoldReleaseOnlyAsksForAStop", Start::warmingUp, 1, holdRelease,
                               Kind::warmingUp},
                      EventRow{"WarmUpPromptPressIgnored", Start::warmingUp, 1, promptPress, Kind::warmingUp},
                      EventRow{"WarmUpCrossCancels", Start::warmingUp, 1, cross, Kind::idle},
                      EventRow{"RecordingEarlyPressCancels", Start::recording, 0.39, plainPress, Kind::idle},
                      EventRow{"RecordingPressAtTheLimitFinishes", Start::recording, 0.4, plainPress,
                               Kind::finishing},
                      EventRow{"RecordingTranslatedPressIgnoredInPlainSession", Start::recording, 1,
                               translatedPress, Kind::recording},
                      EventRow{"RecordingPlainPressStopsTranslatedSession", Start::recordingTranslated, 1,
                               plainPress, Kind::finishing},
                      EventRow{"RecordingHoldReleaseFinishes", Start::recording, 1, holdRelease, Kind::finishing},
                      EventRow{"RecordingCrossCancels", Start::recording, 1, cross, Kind::idle},
                      EventRow{"FinishingIgnoresPress", Start::finishing, 1, plainPress, Kind::finishing},
                      EventRow{"FinishingCrossOnlyCancelsTheFinishing", Start::finishing, 1, cross,
                               Kind::finishing}),
    [](const auto& info) { return info.param.name; });

TEST_F(DictationControllerTest, StopAskedDuringWarmUpIsHonouredOnceRecordingBegins) {
  const std::string stopLine = "надиктовка: стоп нажат до начала записи — остановлю, как только она пойдёт";
  press(*controller, HotkeyCombo::optionSpace);
  press(*controller, HotkeyCombo::optionSpace);
  press(*controller, HotkeyCombo::optionSpace);
  EXPECT_EQ(std::count(journalLines.begin(), journalLines.end(), stopLine), 1);
  EXPECT_TRUE(controller->stopRequestedDuringWarmUp());

  clock += 1.5;
  controller->beginRecordingSession(HotkeyCombo::optionSpace);
  EXPECT_TRUE(journalHas("надиктовка: запись пошла через 1.5 с после нажатия"));
  EXPECT_EQ(controller->state().kind(), Kind::finishing);
  EXPECT_FALSE(controller->stopRequestedDuringWarmUp());
  EXPECT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
}

TEST_F(DictationControllerTest, TranslatedPressUsesTheTranslationPanelForTheWholeSession) {
  press(*controller, HotkeyCombo::optionCtrlSpace);
  EXPECT_TRUE(controller->currentSessionUsesTranslationHUD());
  EXPECT_EQ(controller->state().combo(), HotkeyCombo::optionCtrlSpace);
  controller->beginRecordingSession(HotkeyCombo::optionCtrlSpace);
  EXPECT_TRUE(controller->currentSessionUsesTranslationHUD());
}

// The field of the press is looked up beside the warm-up; whoever inserts
// the text later gets the answer whenever it came.
TEST_F(DictationControllerTest, RememberedFieldIsLookedUpWhenTheUserWantsIt) {
  press(*controller, HotkeyCombo::optionSpace);
  EXPECT_FALSE(controller->session().instantTargetLookup);
  EXPECT_FALSE(targetAnswer);
  controller->handleCross();

  remembersTarget = true;
  press(*controller, HotkeyCombo::optionSpace);
  const auto lookup = controller->session().instantTargetLookup;
  ASSERT_TRUE(lookup);
  std::optional<std::string> found;
  lookup->then([&](const std::optional<InstantTargetMemory>& memory) { found = memory->bundleIdentifier; });
  ASSERT_TRUE(targetAnswer);
  targetAnswer(InstantTargetMemory{FocusedTarget{4242, true, "text", nullptr, false}, "org.gnome.gedit"});
  EXPECT_EQ(found, "org.gnome.gedit");
}

TEST_F(DictationControllerTest, MenuPressStartsAHandsFreeSession) {
  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::menu);
  EXPECT_EQ(controller->session().source, DictationPressSource::menu);
  EXPECT_EQ(controller->session().pressMode, DictationPressMode::secretary);
}

// While a dictation is active the scheduler keeps other consumers' drafts
// out; each active period has a recognition session of its own.
TEST_F(DictationControllerTest, ActivityNoticesFollowTheStateChanges) {
  const auto meetingDraftRuns = [&] {
    return scheduler
        .runDraft(RecognitionConsumer::meeting, RecognitionChannelID::random(), Clocks::bootSeconds() + 60,
                  [] { return 1; })
        .has_value();
  };
  const std::string idleSession = controller->recognitionSessionID();
  EXPECT_TRUE(meetingDraftRuns());

  press(*controller, HotkeyCombo::optionSpace);
  const std::string warmUpSession = controller->recognitionSessionID();
  EXPECT_NE(warmUpSession, idleSession);
  EXPECT_FALSE(meetingDraftRuns());

  controller->beginRecordingSession(HotkeyCombo::optionSpace);
  EXPECT_EQ(controller->recognitionSessionID(), warmUpSession);
  EXPECT_FALSE(meetingDraftRuns());

  clock += 1;
  press(*controller, HotkeyCombo::optionSpace);
  EXPECT_EQ(controller->state().kind(), Kind::finishing);
  EXPECT_TRUE(meetingDraftRuns());
  EXPECT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_TRUE(meetingDraftRuns());

  press(*controller, HotkeyCombo::optionSpace);
  EXPECT_NE(controller->recognitionSessionID(), warmUpSession);
  EXPECT_FALSE(meetingDraftRuns());
}

TEST_F(DictationControllerTest, ControllerGoneEndsItsDictationAtTheScheduler) {
  const auto meetingDraftRuns = [&] {
    return scheduler
        .runDraft(RecognitionConsumer::meeting, RecognitionChannelID::random(), Clocks::bootSeconds() + 60,
                  [] { return 1; })
        .has_value();
  };
  press(*controller, HotkeyCombo::optionSpace);
  ASSERT_FALSE(meetingDraftRuns());
  controller.reset();
  EXPECT_TRUE(meetingDraftRuns());
}

TEST_F(DictationControllerTest, RecognitionThatDoesNotOpenEndsTheWarmUp) {
  press(*controller, HotkeyCombo::optionSpace);
  queue.drain();
  ASSERT_TRUE(recognitionReady);
  recognitionReady(false);
  EXPECT_EQ(controller->state().kind(), Kind::idle);
  EXPECT_TRUE(journalHas("надиктовка: распознаватель не открылся — запись не начата"));
  EXPECT_FALSE(controller->indicator().isVisible());
}

TEST_F(DictationControllerTest, SecureInputAtTheStartEndsTheSessionWithAFlash) {
  secureInput = true;
  press(*controller, HotkeyCombo::optionSpace);
  queue.drain();
  EXPECT_EQ(controller->state().kind(), Kind::idle);
  EXPECT_FALSE(recognitionReady) << "no recognition readiness, no microphone";
  EXPECT_EQ(journalLines, (std::vector<std::string>{
                              "надиктовка: в системе включён защищённый ввод — запись не начата",
                              "надиктовка: защищённый ввод держит неизвестное приложение",
                          }));
  EXPECT_EQ(controller->indicator().currentStatusKey(), "hud.secureInputApp");
}

// A warm-up answer of an older session changes nothing: the newer session
// goes on as if it never came.
TEST_F(DictationControllerTest, StaleWarmUpAnswerLeavesTheNewSessionAlone) {
  press(*controller, HotkeyCombo::optionSpace);
  queue.drain();
  auto olderAnswer = std::exchange(recognitionReady, nullptr);
  controller->handleCross();
  press(*controller, HotkeyCombo::optionSpace);
  queue.drain();
  ASSERT_TRUE(recognitionReady);

  olderAnswer(false);
  queue.drain();
  EXPECT_EQ(controller->state().kind(), Kind::warmingUp);
  EXPECT_FALSE(journalHas("надиктовка: распознаватель не открылся — запись не начата"));

  // The newer warm-up goes on to open the microphone, which is missing here.
  recognitionReady(true);
  queue.drain();
  EXPECT_TRUE(journalHas("надиктовка: не удалось начать запись — микрофона нет"));
  EXPECT_EQ(controller->state().kind(), Kind::idle);
}

}  // namespace
}  // namespace zandurex::test
