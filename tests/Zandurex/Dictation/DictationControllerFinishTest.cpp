#include "Dictation/DictationControllerHarness.h"
#include "HUD/DictationHUDPanel.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;
using Kind = DictationController::State::Kind;

// The finishing road with a speaker of English who translates into
// Russian, a translator that answers only when the test says, and an
// insertion the test may hold.
class DictationFinishTest : public DictationControllerTest {
 protected:
  void adjust(DictationController::Dependencies& dependencies) override {
    dependencies.style = [] {
      TranslationStyleSettings style;
      style.targets = {TranslationTarget::en, TranslationTarget::ru};
      style.target = TranslationTarget::ru;
      return style;
    };
    dependencies.detectLanguage = [](const std::string&, const std::vector<TranslationTarget>&,
                                     const std::optional<std::string>&) { return std::optional<std::string>("en"); };
    dependencies.translationService =
        TranslationService([this](const std::string& text, const std::string&, const std::string&, TranslationQuality,
                                  TranslationService::PreparationChange, std::stop_token stop,
                                  TranslationService::Done done) {
          translationAsked.push_back(text);
          translationStop = stop;
          translation = std::move(done);
        });
    dependencies.onDictationFailed = [this](const DictationFailureCounters& failure) { failures.push_back(failure); };
    dependencies.onDictationFinished = [this](const DictationCounters& counters) { finished.push_back(counters); };
    dependencies.history = history;
    dependencies.lastDictation = keeper;
    dependencies.remembersInstantTarget = [this] { return remembersField; };
    dependencies.findInstantTarget = [this](std::function<void(std::optional<InstantTargetMemory>)> answer) {
      fieldLookup = std::move(answer);
    };
    dependencies.presentPromptPopup = [this](const std::string& text,
                                             std::function<void(std::optional<std::string>)> answer) {
      popupShown.push_back(text);
      answer(popupAnswer);
    };
    const auto straight = dependencies.insertFinalText;
    dependencies.insertFinalText = [this, straight](DictationInsert::Request request, std::stop_token stop,
                                                    DictationInsert::Done done) {
      restoredPids.push_back(request.restoring ? std::optional(request.restoring->field.pid) : std::nullopt);
      if (!holdInsert) return straight(std::move(request), stop, std::move(done));
      insertedTexts.push_back(request.text);
      heldInsertStop = stop;
      heldInsert = std::move(done);
    };
  }

  // Records one chunk ("chunk 1") and stops with the hold-to-talk release.
  void dictateAndStop(HotkeyCombo combo) {
    // Prompt dictation starts from its own press resolution, not the press handler.
    controller->beginRecording(combo);
    controller->beginRecordingSession(combo);
    controller->recognize(chunk(1));
    ASSERT_TRUE(drainUntil([&] { return !recognizer.startedChunks().empty(); }));
    controller->stopHoldToTalk();
  }

  bool journalHasPrefix(const std::string& prefix) const {
    return std::any_of(journalLines.begin(), journalLines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }

  // Records one chunk and keeps a second of session audio that the whole
  // pass recognises as "chunk 0" (its samples are 0.5).
  void dictateWithSessionAudioAndStop() {
    controller->beginRecording(HotkeyCombo::optionSpace);
    controller->beginRecordingSession(HotkeyCombo::optionSpace);
    keeper->append(std::vector<float>(16'000, 0.5f));
    controller->recognize(chunk(1));
    ASSERT_TRUE(drainUntil([&] { return !recognizer.startedChunks().empty(); }));
    controller->stopHoldToTalk();
  }

  std::shared_ptr<TranscriptHistory> history = std::make_shared<TranscriptHistory>();
  std::shared_ptr<LastDictationKeeper> keeper = std::make_shared<LastDictationKeeper>();
  std::vector<std::string> translationAsked;
  std::stop_token translationStop;
  TranslationService::Done translation;
  std::vector<DictationFailureCounters> failures;
  std::vector<DictationCounters> finished;
  std::vector<std::string> popupShown;
  std::optional<std::string> popupAnswer = "confirmed prompt";
  bool remembersField = false;
  std::function<void(std::optional<InstantTargetMemory>)> fieldLookup;
  std::vector<std::optional<std::int32_t>> restoredPids;
  bool holdInsert = false;
  std::stop_token heldInsertStop;
  DictationInsert::Done heldInsert;
};

TEST_F(DictationFinishTest, TranslatedDictationInsertsTheTranslation) {
  dictateAndStop(HotkeyCombo::optionCtrlSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(translation); }));
  EXPECT_EQ(translationAsked, (std::vector<std::string>{"chunk 1"}));
  translation(TranslationAttempt::text("кусок 1"));
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"кусок 1"}));
  EXPECT_EQ(controller->lastDictationText(), "кусок 1");
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().dictationLines,
            (std::vector<DictationLine>{{"chunk 1", "en", "кусок 1", "ru"}}));
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FALSE(finished.front().tailTimedOut);
  EXPECT_TRUE(finished.front().wasInserted);
}

TEST_F(DictationFinishTest, TailBudgetRunningOutInsertsThePreparedTextWithTheTimeOutMessage) {
  dictateAndStop(HotkeyCombo::optionCtrlSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(translation); }));
  queue.advance(15s);

  EXPECT_TRUE(translationStop.stop_requested()) << "the losing tail is asked to stop";
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 1"}));
  EXPECT_TRUE(journalHas("надиктовка: хвост превысил бюджет 15.0 с — вставляю распознанный текст как есть"));
  EXPECT_EQ(controller->indicator().status().messageKey, "hud.tailTimedOut");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(finished.front().tailTimedOut);
  EXPECT_EQ(controller->state().kind(), Kind::finishing) << "the message stays readable first";

  translation(TranslationAttempt::text("поздно"));  // a late answer changes nothing
  queue.advance(std::chrono::seconds(60));
  EXPECT_EQ(controller->state().kind(), Kind::idle);
  EXPECT_EQ(insertedTexts.size(), 1u);
}

TEST_F(DictationFinishTest, CancelWhileTheRefusalIsReadEndsTheWaitAtOnce) {
  dictateAndStop(HotkeyCombo::optionCtrlSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(translation); }));
  queue.advance(15s);
  ASSERT_EQ(controller->state().kind(), Kind::finishing);
  controller->cancelRecording();
  queue.drain();
  EXPECT_EQ(controller->state().kind(), Kind::idle);
}

TEST_F(DictationFinishTest, RefusedPromptInsertsTheConfirmedPromptAndSaysWhy) {
  dictateAndStop(HotkeyCombo::promptDictation);
  ASSERT_TRUE(drainUntil([&] { return !insertedTexts.empty(); }));
  EXPECT_EQ(popupShown, (std::vector<std::string>{"chunk 1"}));
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"confirmed prompt"}));
  EXPECT_TRUE(journalHas("надиктовка: исполнение промпта отказало — unsupportedDevice"));
  EXPECT_EQ(controller->indicator().status().messageKey, "hud.promptGenerationUnavailable");
}

TEST_F(DictationFinishTest, DismissedPromptPopupIsACancelledDictation) {
  popupAnswer.reset();
  dictateAndStop(HotkeyCombo::promptDictation);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_TRUE(insertedTexts.empty());
  EXPECT_TRUE(journalHas("надиктовка: промпт отменён в попапе, текст не вставлен"));
  EXPECT_EQ(failures, (std::vector<DictationFailureCounters>{{DictationFailureReason::cancelled, "unknown", "none"}}));
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().outcome, DictationOutcome::cancelled);
}

TEST_F(DictationFinishTest, WholeSessionPassWaitsItsTurnAtTheSchedulerAndWins) {
  dictateWithSessionAudioAndStop();
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_EQ(recognizer.startedChunks(), (std::vector<int>{1, 0}));
  EXPECT_EQ(admission.claims, 2) << "the whole pass claims its place like a chunk";
  EXPECT_EQ(admission.releases, 2);
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 0"}));
  EXPECT_TRUE(std::any_of(journalLines.begin(), journalLines.end(), [](const std::string& line) {
    return line.rfind("надиктовка: целый проход — 1.0 с звука за ", 0) == 0 && line.ends_with(", взят целый");
  }));
}

TEST_F(DictationFinishTest, WholeSessionPassLateForItsDeadlineKeepsTheJoinedText) {
  recognizer.hold(0);
  dictateWithSessionAudioAndStop();
  ASSERT_TRUE(drainUntil([&] { return recognizer.startedChunks().size() == 2; }));
  queue.advance(3s);
  ASSERT_TRUE(drainUntil([&] { return !insertedTexts.empty(); }));
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 1"}));
  EXPECT_TRUE(journalHasPrefix("надиктовка: целый проход — 1.0 с звука за "));
  EXPECT_TRUE(std::any_of(journalLines.begin(), journalLines.end(), [](const std::string& line) {
    return line.ends_with(", взят склейка (срок или отмена)");
  }));
}

TEST_F(DictationFinishTest, InsertionWaitsForTheFieldOfThePressAndGoesBackThere) {
  remembersField = true;
  dictateAndStop(HotkeyCombo::optionSpace);
  for (int round = 0; round < 50; ++round) drainUntil([] { return true; });
  EXPECT_TRUE(insertedTexts.empty()) << "the field of the press is not known yet";
  ASSERT_TRUE(fieldLookup);
  fieldLookup(InstantTargetMemory{FocusedTarget{7, true, "text", nullptr, false}, "org.example.editor"});
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 1"}));
  EXPECT_EQ(restoredPids, (std::vector<std::optional<std::int32_t>>{7}));
}

TEST_F(DictationFinishTest, SecureInputKeepsTheTextForPasteLastAndTheHistoryWithoutCounting) {
  insertionResult = DictationInsertion::blockedBySecureInput;
  dictateAndStop(HotkeyCombo::optionSpace);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_EQ(controller->lastDictationText(), "chunk 1");
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().outcome, std::nullopt);
  EXPECT_TRUE(finished.empty());
}

TEST_F(DictationFinishTest, NoSpeechEndsWithoutHistoryAndReportsIt) {
  startRecording();
  controller->stopHoldToTalk();
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));
  EXPECT_TRUE(journalHas("надиктовка: речи не было, в историю не пишем"));
  EXPECT_EQ(failures, (std::vector<DictationFailureCounters>{{DictationFailureReason::noSpeech, "unknown", "none"}}));
  EXPECT_TRUE(history->records().empty());
  EXPECT_TRUE(insertedTexts.empty());
}

// Cancelling while finishing only stops the finishing task; the stage that
// notices it names itself, the dictation is recorded as cancelled and the
// controller ends idle.
TEST_F(DictationFinishTest, CancelWhileTheChunksAreRecognised) {
  recognizer.hold(1);
  dictateAndStop(HotkeyCombo::optionSpace);
  controller->cancelRecording();
  EXPECT_EQ(controller->state().kind(), Kind::finishing);
  recognizer.release(1);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_TRUE(journalHas("надиктовка: отменено во время целого прохода, текст не вставлен"));
  EXPECT_EQ(failures, (std::vector<DictationFailureCounters>{{DictationFailureReason::cancelled, "unknown", "none"}}));
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().outcome, DictationOutcome::cancelled);
  EXPECT_TRUE(insertedTexts.empty());
}

TEST_F(DictationFinishTest, CancelDuringTheTailThatDoesNotStop) {
  dictateAndStop(HotkeyCombo::optionCtrlSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(translation); }));
  controller->cancelRecording();
  queue.drain();
  EXPECT_TRUE(translationStop.stop_requested());
  queue.advance(3s);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_TRUE(journalHas("надиктовка: отменено во время хвоста, работа не остановилась сама"));
  EXPECT_TRUE(journalHas("надиктовка: отменено во время стилизации, текст не вставлен"));
  EXPECT_EQ(failures, (std::vector<DictationFailureCounters>{{DictationFailureReason::cancelled, "unknown", "none"}}));
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().outcome, DictationOutcome::cancelled);
  EXPECT_TRUE(insertedTexts.empty());
}

TEST_F(DictationFinishTest, CancelDuringTheTailThatAnswersInTheGraceNamesTheLanguage) {
  dictateAndStop(HotkeyCombo::optionCtrlSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(translation); }));
  controller->cancelRecording();
  queue.drain();
  translation(TranslationAttempt::text("кусок 1"));
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_FALSE(journalHasPrefix("надиктовка: отменено во время хвоста"));
  EXPECT_TRUE(journalHas("надиктовка: отменено во время стилизации, текст не вставлен"));
  EXPECT_EQ(failures, (std::vector<DictationFailureCounters>{{DictationFailureReason::cancelled, "en", "none"}}));
  EXPECT_TRUE(insertedTexts.empty());
}

TEST_F(DictationFinishTest, CancelDuringThePasteStopsItAndStillEndsIdle) {
  holdInsert = true;
  dictateAndStop(HotkeyCombo::optionSpace);
  ASSERT_TRUE(drainUntil([&] { return bool(heldInsert); }));
  controller->cancelRecording();
  EXPECT_TRUE(heldInsertStop.stop_requested());
  heldInsert(DictationInsertion::clipboardOnly);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::idle; }));

  EXPECT_EQ(insertedTexts, (std::vector<std::string>{"chunk 1"}));
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records().front().outcome, DictationOutcome::clipboardOnly);
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace zandurex::test
