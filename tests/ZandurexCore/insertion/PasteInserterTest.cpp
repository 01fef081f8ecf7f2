#include <gtest/gtest.h>

#include <stop_token>

#include "concurrency/ManualMainQueue.h"
#include "insertion/PasteInserter.h"
#include "support/MemoryClipboard.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = TextInsertion::Kind;

// How the focused field of the fake application reacts to a paste.
enum class Field { grows, ignoresPaste, noticeOnly, notInspectable };

class FakeObservation final : public TextChangeObservation {
 public:
  explicit FakeObservation(std::function<void()>& slot) : slot_(slot) {}
  ~FakeObservation() override { slot_ = nullptr; }

 private:
  std::function<void()>& slot_;
};

// A text field: answers its length and caret unless it only notifies.
class FakeField final : public InspectableTextTarget {
 public:
  explicit FakeField(Field kind) : kind_(kind) {}
  bool isSame(const TextTarget& other) const override { return &other == this; }
  std::optional<std::int64_t> characterCount() const override {
    if (kind_ == Field::noticeOnly) return std::nullopt;
    return static_cast<std::int64_t>(text.size());
  }
  std::optional<std::int64_t> caretOffset() const override { return characterCount(); }
  std::unique_ptr<TextChangeObservation> observeChanges(std::function<void()> onChange) override {
    onChange_ = std::move(onChange);
    return std::make_unique<FakeObservation>(onChange_);
  }
  void paste(const std::string& pasted) {
    if (kind_ == Field::ignoresPaste) return;
    text += pasted;
    if (onChange_) onChange_();
  }

  std::string text;

 private:
  Field kind_;
  std::function<void()> onChange_;
};

class PlainTarget final : public TextTarget {
 public:
  bool isSame(const TextTarget& other) const override { return &other == this; }
};

struct Row {
  std::string name;
  Field field = Field::grows;
  bool hasFocus = true;
  bool secureAtStart = false;
  bool allowedToPost = true;
  bool sendWorks = true;
  bool stopBeforeSend = false;
  bool stopAfterSend = false;
  bool secureAfterSend = false;
  // The application reads the clipboard this long after the paste.
  std::chrono::milliseconds pasteLatency = 20ms;
  // Someone copies this long after the start (0: nobody).
  std::chrono::milliseconds foreignWriteAt = 0ms;
  TextInsertion expected = {};
  int sends = 1;
  std::string fieldAfter = "dictated";
  std::string clipboardAtEnd = {};
  std::string clipboardAfterGrace = "user's";
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {.name = "ConfirmedPasteRestoresTheClipboard",
     .expected = {Kind::inserted, {}},
     .clipboardAtEnd = "user's"},
    {.name = "NotificationAloneConfirms",
     .field = Field::noticeOnly,
     .pasteLatency = 300ms,
     .expected = {Kind::inserted, {}},
     .clipboardAtEnd = "user's"},
    {.name = "ForeignCopyDuringConfirmationBlocksTheRestore",
     .pasteLatency = 400ms,
     .foreignWriteAt = 300ms,
     .expected = {Kind::inserted, {}},
     .fieldAfter = "foreign",
     .clipboardAtEnd = "foreign",
     .clipboardAfterGrace = "foreign"},
    {.name = "UnconfirmedPasteGivesTheClipboardBackLater",
     .field = Field::ignoresPaste,
     .expected = {Kind::sentWithoutConfirmation, {}},
     .fieldAfter = "",
     .clipboardAtEnd = "dictated"},
    {.name = "CopyDuringTheGraceKeepsTheNewContent",
     .field = Field::ignoresPaste,
     .foreignWriteAt = 3000ms,
     .expected = {Kind::sentWithoutConfirmation, {}},
     .fieldAfter = "",
     .clipboardAtEnd = "dictated",
     .clipboardAfterGrace = "foreign"},
    {.name = "NonInspectableFieldIsNotConfirmed",
     .field = Field::notInspectable,
     .expected = {Kind::sentWithoutConfirmation, {}},
     .fieldAfter = "",
     .clipboardAtEnd = "dictated"},
    {.name = "NoFocusIsBlind",
     .hasFocus = false,
     .expected = {Kind::insertedBlind, {}},
     .clipboardAtEnd = "dictated"},
    {.name = "PasswordFieldIsBusyAndUntouched",
     .secureAtStart = true,
     .expected = {Kind::busy, "включён защищённый ввод (поле пароля)"},
     .sends = 0,
     .fieldAfter = "",
     .clipboardAtEnd = "user's"},
    {.name = "NoPermissionLeavesTheText",
     .allowedToPost = false,
     .expected = {Kind::notPermitted, {}},
     .sends = 0,
     .fieldAfter = "",
     .clipboardAtEnd = "dictated",
     .clipboardAfterGrace = "dictated"},
    {.name = "CancelBeforeDelivery",
     .stopBeforeSend = true,
     .expected = {Kind::clipboardOnly, "отменено до отправки ⌘V"},
     .sends = 0,
     .fieldAfter = "",
     .clipboardAtEnd = "dictated"},
    {.name = "CancelAfterDeliveryCountsAsDelivered",
     .stopAfterSend = true,
     .expected = {Kind::sentWithoutConfirmation, {}},
     .clipboardAtEnd = "dictated"},
    {.name = "SecureInputAfterDeliveryCountsAsDelivered",
     .secureAfterSend = true,
     .expected = {Kind::sentWithoutConfirmation, {}},
     .clipboardAtEnd = "dictated"},
    {.name = "UndeliverablePaste",
     .sendWorks = false,
     .expected = {Kind::clipboardOnly, "не удалось создать событие ⌘V"},
     .fieldAfter = "",
     .clipboardAtEnd = "dictated"},
};

// The paste road over a manual queue, a memory clipboard and one fake
// application whose field reads the clipboard when the paste arrives.
class Desktop {
 public:
  explicit Desktop(const Row& row) : row_(row), field_(std::make_shared<FakeField>(row.field)) {
    clipboard_->write("user's");
  }

  PasteHAL hal() {
    PasteHAL hal;
    hal.isSecureInputEnabled = [this] { return secure_; };
    hal.isAllowedToPostEvents = [this] { return row_.allowedToPost; };
    hal.focusedTarget = [this](auto answer) {
      if (!row_.hasFocus) return queue.post([answer] { answer(std::nullopt); });
      std::shared_ptr<TextTarget> target = field_;
      if (row_.field == Field::notInspectable) target = std::make_shared<PlainTarget>();
      queue.post([answer, target] { answer(FocusedTarget{42, true, "text", target, false}); });
    };
    hal.sendPaste = [this](PasteHAL::Pid pid, auto answer) {
      pids.push_back(pid);
      if (row_.sendWorks) {
        queue.after(row_.pasteLatency, [this] {
          if (row_.field != Field::notInspectable) field_->paste(clipboard_->content());
        });
      }
      queue.post([answer, works = row_.sendWorks] { answer(works); });
    };
    hal.ask = [this](auto query, auto answer) { queue.post([answer, value = query()] { answer(value); }); };
    hal.primePaste = [this](PasteHAL::Pid, auto then) { queue.post(then); };
    hal.pasteUnconfirmed = [](PasteHAL::Pid) {};
    hal.applicationName = [](PasteHAL::Pid) { return std::string("Test"); };
    hal.log = [this](const std::string& line) { journal.push_back(line); };
    return hal;
  }

  PasteInserter inserter() {
    PasteInserter::Options options;
    options.delay = 60ms;
    options.restoreGrace = 10s;
    options.onPasteSent = [this] {
      if (row_.stopAfterSend) stop_.request_stop();
      if (row_.secureAfterSend) secure_ = true;
    };
    return PasteInserter(queue, hal(), clipboard_, options);
  }

  std::optional<TextInsertion> insert(PasteInserter& inserter, const std::string& text) {
    secure_ = row_.secureAtStart;
    if (row_.stopBeforeSend) stop_.request_stop();
    if (row_.foreignWriteAt > 0ms) queue.after(row_.foreignWriteAt, [this] { clipboard_->write("foreign"); });
    std::optional<TextInsertion> result;
    inserter.insert(text, std::nullopt, stop_.get_token(), [&result](TextInsertion done) { result = done; });
    queue.drain();
    const auto until = queue.now() + 5s;
    while (!result && queue.now() < until) queue.advance(10ms);
    return result;
  }

  ManualMainQueue queue;
  std::vector<PasteHAL::Pid> pids;
  std::vector<std::string> journal;
  const MemoryClipboard& clipboard() const { return *clipboard_; }
  const FakeField& field() const { return *field_; }
  std::stop_source stop_;

 private:
  const Row& row_;
  std::shared_ptr<MemoryClipboard> clipboard_ = std::make_shared<MemoryClipboard>();
  std::shared_ptr<FakeField> field_;
  bool secure_ = false;
};

class PasteRoad : public testing::TestWithParam<Row> {};

TEST_P(PasteRoad, EndsAsExpectedAndLeavesTheClipboardRight) {
  const Row& row = GetParam();
  Desktop desktop(row);
  PasteInserter inserter = desktop.inserter();

  const auto result = desktop.insert(inserter, "dictated");
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, row.expected);
  EXPECT_EQ(result->delivered(), row.sends > 0 && row.sendWorks);
  EXPECT_EQ(static_cast<int>(desktop.pids.size()), row.sends);
  EXPECT_EQ(desktop.clipboard().content(), row.clipboardAtEnd);

  desktop.queue.advance(11s);
  EXPECT_EQ(desktop.field().text, row.fieldAfter);
  EXPECT_EQ(desktop.clipboard().content(), row.clipboardAfterGrace);
  for (const auto& line : desktop.journal) EXPECT_EQ(line.find("dictated"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(PasteInserter, PasteRoad, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// A second paste while the first one's text still waits for its grace must
// give back the user's content, not the first dictation.
TEST(PasteInserter, SecondPasteInsideTheGraceRestoresTheUsersContent) {
  Row unconfirmed{.name = "Unconfirmed", .field = Field::ignoresPaste};
  Desktop desktop(unconfirmed);
  PasteInserter inserter = desktop.inserter();
  ASSERT_TRUE(desktop.insert(inserter, "first").has_value());
  EXPECT_EQ(desktop.clipboard().content(), "first");

  desktop.queue.advance(2s);
  ASSERT_TRUE(desktop.insert(inserter, "second").has_value());
  desktop.queue.advance(11s);
  EXPECT_EQ(desktop.clipboard().content(), "user's");
}

// An inserter made for other options shares the pending restore.
TEST(PasteInserter, InserterWithOtherOptionsStillRestoresTheUsersContent) {
  Row unconfirmed{.name = "Unconfirmed", .field = Field::ignoresPaste};
  Desktop desktop(unconfirmed);
  PasteInserter inserter = desktop.inserter();
  ASSERT_TRUE(desktop.insert(inserter, "first").has_value());

  desktop.queue.advance(2s);
  PasteInserter::Options other;
  other.restoreGrace = 10s;
  PasteInserter second = inserter.withOptions(other);
  ASSERT_TRUE(desktop.insert(second, "second").has_value());
  desktop.queue.advance(11s);
  EXPECT_EQ(desktop.clipboard().content(), "user's");
}

TEST(PasteInserter, NoFocusSendsWithoutAProcess) {
  Row blind{.name = "Blind", .hasFocus = false};
  Desktop desktop(blind);
  PasteInserter inserter = desktop.inserter();
  ASSERT_TRUE(desktop.insert(inserter, "x").has_value());
  ASSERT_EQ(desktop.pids.size(), 1u);
  EXPECT_EQ(desktop.pids.front(), std::nullopt);
}

}  // namespace
}  // namespace zandurex
