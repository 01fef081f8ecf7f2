#include <gtest/gtest.h>

#include "SecretaryFakeField.h"
#include "dictation/SecretaryPieceWriter.h"

namespace zandurex {
namespace {

using test::FakeDesktop;
using test::FakeSecretaryField;
using Kind = SecretaryWritePlan::Kind;
using Wait = SecretaryWritePlan::Wait;

DictationLine line(const std::string& text) { return DictationLine{text, {}, {}, {}}; }

class SecretaryPieceWriter : public testing::Test {
 protected:
  // Writes like the controller does: a written piece and a successful
  // paste are booked, anything else waits.
  SecretaryWritePlan write(const std::string& text, bool commandHeld = false, bool secureInput = false) {
    auto plan = writeSecretaryPiece(tracker_, progress_, text, commandHeld, secureInput);
    if (plan.endWriteRefused) progress_.endInsertUnavailable = true;
    if (plan.kind == Kind::written) progress_.recordWrite(line(plan.toAppend), plan.toAppend, plan.lastCharacter);
    if (plan.kind == Kind::paste) {
      field_->text += plan.toAppend;
      progress_.recordWrite(line(plan.toAppend), plan.toAppend, plan.lastCharacter);
    }
    if (plan.kind == Kind::waiting || plan.kind == Kind::gone) progress_.keepPending(plan.combined, line(text));
    return plan;
  }

  std::shared_ptr<FakeSecretaryField> field_ = std::make_shared<FakeSecretaryField>();
  FakeDesktop desktop_;
  SecretaryTargetTracker tracker_ = desktop_.track(field_);
  SecretaryProgress progress_;
};

TEST_F(SecretaryPieceWriter, PiecesGoToTheEndInOrderLeavingTheCaret) {
  field_->text = "Dear Anna,";
  field_->caret = 2;
  EXPECT_EQ(write("thank you").kind, Kind::written);
  EXPECT_EQ(write("See you").kind, Kind::written);
  EXPECT_EQ(field_->text, "Dear Anna, thank you see you") << "the first piece joins the field's own text";
  EXPECT_EQ(field_->caret, 2);
  EXPECT_EQ(progress_.insertedCount, 2);
  EXPECT_EQ(progress_.fullText, " thank you see you");
}

// What precedes the end decides the join: the user's own space counts, a
// letter the user typed does not (our last written character does).
TEST_F(SecretaryPieceWriter, JoinsAfterTheUsersSpaceButNotAfterTheUsersLetter) {
  EXPECT_EQ(write("hello").toAppend, "hello");
  field_->text += " ";
  EXPECT_EQ(write("world").toAppend, "world");
  field_->text += "x";
  EXPECT_EQ(write("again").toAppend, " again");
  EXPECT_EQ(field_->text, "hello worldx again");
}

TEST_F(SecretaryPieceWriter, ABlankPieceChangesNothing) {
  const auto plan = write("   ");
  EXPECT_EQ(plan.kind, Kind::nothing);
  EXPECT_EQ(field_->text, "");
  EXPECT_EQ(progress_.insertedCount, 0);
}

// Once the field refuses the end write, every later piece goes through the
// caret at the end and a paste; the refusal is reported once.
TEST_F(SecretaryPieceWriter, AFieldRefusingTheEndWriteIsPastedAfterTheCaretMoved) {
  field_->writesAtEnd = false;
  field_->text = "abc";
  field_->caret = 0;
  const auto first = write("one");
  EXPECT_EQ(first.kind, Kind::paste);
  EXPECT_TRUE(first.endWriteRefused);
  EXPECT_TRUE(first.caretMovedByField);
  EXPECT_EQ(field_->caret, 3);
  const auto second = write("two");
  EXPECT_EQ(second.kind, Kind::paste);
  EXPECT_FALSE(second.endWriteRefused);
  EXPECT_EQ(field_->endWrites, 1);
  field_->movesCaret = false;
  EXPECT_TRUE(write("three").caretNeedsKey);
}

TEST_F(SecretaryPieceWriter, WithCommandHeldThePieceIsPastedAtTheCaret) {
  field_->text = "ab cd";
  field_->caret = 3;
  const auto plan = write("x", true);
  EXPECT_EQ(plan.kind, Kind::paste);
  EXPECT_EQ(plan.toAppend, "x") << "joined to the space before the caret";
  EXPECT_FALSE(plan.caretMovedByField || plan.caretNeedsKey);
  EXPECT_EQ(field_->endWrites, 0);
}

// Focus elsewhere: the piece is appended to the field's value; when that
// fails it waits, and the next write carries both in order.
TEST_F(SecretaryPieceWriter, WithoutFocusThePieceIsAppendedOrWaits) {
  field_->writesAtEnd = false;
  desktop_.frontmost = false;
  EXPECT_EQ(write("first").kind, Kind::written);
  field_->appends = false;
  const auto waiting = write("second");
  EXPECT_EQ(waiting.kind, Kind::waiting);
  EXPECT_EQ(waiting.wait, Wait::focusLost);
  EXPECT_NE(waiting.focusReport.find("цель впереди: нет"), std::string::npos);
  EXPECT_EQ(progress_.pendingPiece, "second");
  field_->appends = true;
  EXPECT_EQ(write("third").kind, Kind::written);
  EXPECT_EQ(field_->text, "first second third");
  EXPECT_FALSE(progress_.pendingPiece);
  ASSERT_EQ(progress_.secretaryLines.size(), 3u);
  EXPECT_EQ(progress_.secretaryLines[1].text, "second") << "the waiting line goes in before the new one";
}

// A piece that meets secure input is not thrown away: it waits like any
// other unwritten piece and is handed over at the stop.
TEST_F(SecretaryPieceWriter, SecureInputKeepsThePieceWaiting) {
  write("one");
  const auto plan = write("two", false, true);
  EXPECT_EQ(plan.kind, Kind::waiting);
  EXPECT_EQ(plan.wait, Wait::secureInput);
  EXPECT_EQ(field_->text, "one");
  EXPECT_EQ(progress_.leftover(), "two");
  write("three");
  EXPECT_EQ(field_->text, "one two three");
}

TEST_F(SecretaryPieceWriter, AQuitApplicationStopsWithThePieceWaiting) {
  write("one");
  desktop_.identity.reset();
  const auto plan = write("two");
  EXPECT_EQ(plan.kind, Kind::gone);
  EXPECT_EQ(field_->text, "one");
  EXPECT_EQ(progress_.pendingPiece, "two");
}

TEST(SecretaryProgress, TheLeftoverHandsOverWaitingAndHeldText) {
  SecretaryProgress progress;
  EXPECT_FALSE(progress.leftover());
  progress.keepPending("first part", line("first part"));
  progress.heldForStop = {"Held piece"};
  EXPECT_EQ(progress.leftover(), "first part held piece");
  progress.handedOver();
  EXPECT_FALSE(progress.leftover());
}

TEST(SecretaryProgress, OnlyTheFirstWriteIsTheFirst) {
  SecretaryProgress progress;
  EXPECT_TRUE(progress.recordWrite(line("a"), "a", "a"));
  EXPECT_FALSE(progress.recordWrite(line("b"), " b", "b"));
  EXPECT_EQ(progress.insertedCount, 2);
}

struct PreserveRow {
  std::string name;
  std::optional<std::string> pending;
  std::string piece;
  std::optional<std::string> lastInserted;
  std::string expected;
};

void PrintTo(const PreserveRow& row, std::ostream* out) { *out << row.name; }

const PreserveRow kPreserveRows[] = {
    {"NothingWaiting", std::nullopt, "Next", "x", "Next"},
    {"WaitingJoinsAfterTheLastWrite", "two", "three", "e", " two three"},
    {"WaitingAtTheStart", "two", "three", std::nullopt, "two three"},
    {"BlankWaitingIsDropped", "  ", "three", "e", "three"},
    {"PeriodTakenBackBetweenThem", "Done.", "and more", "e", " done and more"},
};

class TextToPreserve : public testing::TestWithParam<PreserveRow> {};

TEST_P(TextToPreserve, JoinsTheWaitingTextWithThePiece) {
  const auto& row = GetParam();
  EXPECT_EQ(textToPreserve(row.pending, row.piece, row.lastInserted), row.expected);
}

INSTANTIATE_TEST_SUITE_P(SecretaryProgress, TextToPreserve, testing::ValuesIn(kPreserveRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
