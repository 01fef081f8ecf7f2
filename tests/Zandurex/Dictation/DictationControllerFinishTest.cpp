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
    const auto straight = dependencies.insertFinalText;
    dependencies.insertFinalText = [this, straight](DictationInsert::Request request, std::stop_token stop,
                                                    DictationInsert::Done done) {
      if (!holdInsert) return straight(std::move(request), stop, std::move(done));
      insertedTexts.push_back(request.text);
      heldInsertStop = stop;
      heldInsert = std::move(done);
    };
  }

  // Records one chunk ("chunk 1") and stops with the hold-to-talk release.
  void dictateAndStop(HotkeyCombo combo) {
    startRecording(combo);
    controller->recognize(chunk(1));
    ASSERT_TRUE(drainUntil([&] { return !recognizer.startedChunks().empty(); }));
    controller->stopHoldToTalk();
  }

  bool journalHasPrefix(const std::string& prefix) const {
    return std::any_of(journalLines.begin(), journalLines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }

  std::shared_ptr<TranscriptHistory> history = std::make_shared<TranscriptHistory>();
  std::vector<std::string> translationAsked;
  std::stop_token translationStop;
  TranslationService::Done translation;
  std::vector<DictationFailureCounters> failures;
  std::vector<DictationCounters> finished;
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
