#include "Dictation/DictationControllerHarness.h"
#include "ZandurexCore/dictation/SecretaryFakeField.h"

namespace zandurex::test {
namespace {

using Kind = DictationController::State::Kind;

// Hands-free sessions over an in-memory field: the test answers the
// field lookup and sees the clipboard, the history and the usage counters.
class DictationSecretaryTest : public DictationControllerTest {
 protected:
  void adjust(DictationController::Dependencies& dependencies) override {
    dependencies.history = history;
    dependencies.detectLanguage = [](const std::string&, const std::vector<TranslationTarget>&,
                                     const std::optional<std::string>&) { return std::optional<std::string>("en"); };
    auto& hooks = dependencies.secretaryHooks;
    hooks.leaveInClipboard = [this](const std::string& text) { clipboard.push_back(text); };
    hooks.focusedTarget = [this](std::function<void(std::shared_ptr<SecretaryTargetTracker>)> answer) {
      lookup = std::move(answer);
    };
    hooks.onFirstInsert = [this] { ++firstInserts; };
    hooks.onFinished = [this](const SecretaryCounters& counters) { usage.push_back(counters); };
  }

  void startSecretary() {
    startRecording();
    controller->resolvePressMode(DictationPressMode::secretary);
  }
  void answerLookup(bool found = true) {
    ASSERT_TRUE(lookup);
    lookup(found ? std::make_shared<SecretaryTargetTracker>(desktop.track(field)) : nullptr);
  }
  void say(int number) { controller->recognize(chunk(number)); }
  bool idle() { return controller->state().kind() == Kind::idle; }
  void secondPress() {
    clock += 30;
    controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
    ASSERT_TRUE(drainUntil([&] { return idle(); }));
  }

  std::shared_ptr<TranscriptHistory> history = std::make_shared<TranscriptHistory>();
  std::shared_ptr<FakeSecretaryField> field = std::make_shared<FakeSecretaryField>("Notes:");
  FakeDesktop desktop;
  std::function<void(std::shared_ptr<SecretaryTargetTracker>)> lookup;
  std::vector<std::string> clipboard;
  int firstInserts = 0;
  std::vector<SecretaryCounters> usage;
};

// Speech recognised before the field is known waits and goes first; later
// pieces follow in order while the recording goes on.
TEST_F(DictationSecretaryTest, PiecesReachTheFieldsEndInOrderWhileRecording) {
  startSecretary();
  recognizer.hold(2);
  say(1);
  say(2);
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 1; }));
  answerLookup();
  recognizer.release(2);
  say(3);
  ASSERT_TRUE(drainUntil([&] { return field->text == "Notes: chunk 1 chunk 2 chunk 3"; })) << field->text;
  EXPECT_EQ(controller->state().kind(), Kind::recording);
  EXPECT_EQ(controller->session().secretary.progress.insertedCount, 3);
  EXPECT_EQ(firstInserts, 1);
  secondPress();
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].outcome, DictationOutcome::pasted);
  EXPECT_EQ(history->records()[0].dictationLines->size(), 3u);
  EXPECT_TRUE(clipboard.empty());
}

struct UnwrittenRow {
  std::string name;
  bool secureInput;
  bool focusElsewhere;  // and the field refuses a direct append
  DictationInsertion paste;
};

void PrintTo(const UnwrittenRow& row, std::ostream* out) { *out << row.name; }

class UnwrittenPiece : public DictationSecretaryTest, public testing::WithParamInterface<UnwrittenRow> {};

// A piece the field did not take is never dropped: it waits for the next
// piece and, when nothing took it before the stop, is on the clipboard.
TEST_P(UnwrittenPiece, IsHandedOverAtTheStop) {
  const auto& row = GetParam();
  field->writesAtEnd = false;
  field->appends = false;
  desktop.frontmost = !row.focusElsewhere;
  insertionResult = row.paste;
  startSecretary();
  answerLookup();
  secureInput = row.secureInput;
  say(1);
  ASSERT_TRUE(drainUntil([&] { return controller->session().secretary.progress.pendingPiece.has_value(); }));
  EXPECT_EQ(field->text, "Notes:");
  secondPress();
  EXPECT_EQ(clipboard, std::vector<std::string>{"chunk 1"});
  EXPECT_TRUE(journalHas("секретарь: отложенный кусок не вставлен до конца сеанса — текст перенесён в буфер обмена"));
  EXPECT_TRUE(history->records().empty()) << "a second press with nothing written keeps no record";
}

INSTANTIATE_TEST_SUITE_P(DictationSecretaryTest, UnwrittenPiece,
                         testing::Values(UnwrittenRow{"SecureInput", true, false, DictationInsertion::pasted},
                                         UnwrittenRow{"FailedPaste", false, false, DictationInsertion::failed},
                                         UnwrittenRow{"ClipboardOnlyPaste", false, false,
                                                      DictationInsertion::clipboardOnly},
                                         UnwrittenRow{"FocusElsewhere", false, true, DictationInsertion::pasted}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DictationSecretaryTest, AWaitingPieceGoesInWithTheNext) {
  field->writesAtEnd = false;
  desktop.frontmost = false;
  field->appends = false;
  startSecretary();
  answerLookup();
  say(1);
  ASSERT_TRUE(drainUntil([&] { return controller->session().secretary.progress.pendingPiece.has_value(); }));
  field->appends = true;
  say(2);
  ASSERT_TRUE(drainUntil([&] { return field->text == "Notes: chunk 1 chunk 2"; })) << field->text;
  secondPress();
  EXPECT_TRUE(clipboard.empty());
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].dictationLines->size(), 2u);
}

// Half a second of speech per chunk in a session left open for half a
// minute: only the speech counts as speech.
TEST_F(DictationSecretaryTest, SpeechSecondsCountSpeechNotTheRecording) {
  startSecretary();
  answerLookup();
  say(1);
  say(2);
  ASSERT_TRUE(drainUntil([&] { return controller->session().secretary.progress.insertedCount == 2; }));
  secondPress();
  ASSERT_EQ(usage.size(), 1u);
  EXPECT_DOUBLE_EQ(usage[0].speechSeconds, 1.0);
  EXPECT_DOUBLE_EQ(usage[0].seconds, 30.0);
  EXPECT_EQ(usage[0].characters, std::int64_t(std::string(" chunk 1 chunk 2").size()));
}

// The application quitting stops the session at the next piece: the piece
// goes to the clipboard and the record says cancelled.
TEST_F(DictationSecretaryTest, TheTargetQuittingStopsTheSession) {
  startSecretary();
  answerLookup();
  say(1);
  ASSERT_TRUE(drainUntil([&] { return controller->session().secretary.progress.insertedCount == 1; }));
  desktop.identity.reset();
  say(2);
  ASSERT_TRUE(drainUntil([&] { return idle(); }));
  EXPECT_EQ(clipboard, std::vector<std::string>{"chunk 2"});
  EXPECT_EQ(field->text, "Notes: chunk 1");
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].outcome, DictationOutcome::cancelled);
  EXPECT_TRUE(journalHas("секретарь: сеанс остановлен, распознано кусков: 2, вставлено: 1"));
}

TEST_F(DictationSecretaryTest, StoppingTheControllerStopsTheSessionAtOnce) {
  startSecretary();
  answerLookup(false);
  say(1);
  ASSERT_TRUE(drainUntil([&] { return controller->session().recognizedCount == 1; }));
  controller->stop();
  EXPECT_TRUE(idle());
  EXPECT_EQ(clipboard, std::vector<std::string>{"chunk 1"});
  EXPECT_TRUE(insertedTexts.empty());
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].outcome, DictationOutcome::cancelled);
}

// With no field found the pieces wait and are pasted where the focus is at
// the stop; a clipboard-only paste is recorded with the held lines.
TEST_F(DictationSecretaryTest, WithoutAFieldHeldPiecesArePastedAtTheStop) {
  insertionResult = DictationInsertion::clipboardOnly;
  startSecretary();
  answerLookup(false);
  say(1);
  say(2);
  ASSERT_TRUE(drainUntil([&] { return controller->session().recognizedCount == 2; }));
  EXPECT_TRUE(journalHas("секретарь: поле не найдено — вставлю, когда остановят"));
  secondPress();
  EXPECT_EQ(insertedTexts, std::vector<std::string>{"chunk 1 chunk 2"});
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].outcome, DictationOutcome::clipboardOnly);
  EXPECT_EQ(history->records()[0].dictationLines->size(), 2u);
  EXPECT_TRUE(clipboard.empty()) << "the paste left it there already";
}

TEST_F(DictationSecretaryTest, TheCloseButtonFinishesAndWrites) {
  startSecretary();
  answerLookup();
  say(1);
  ASSERT_TRUE(drainUntil([&] { return controller->session().secretary.progress.insertedCount == 1; }));
  clock += 5;
  controller->handleCross();
  ASSERT_TRUE(drainUntil([&] { return idle(); }));
  ASSERT_EQ(history->records().size(), 1u);
  EXPECT_EQ(history->records()[0].outcome, DictationOutcome::pasted);
}

}  // namespace
}  // namespace zandurex::test
