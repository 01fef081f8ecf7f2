#include "AutoKeyboard/WordReplacer.h"

#include <gtest/gtest.h>

#include <memory>

#include "AutoKeyboard/Utf16Text.h"
#include "CorrectorDesktop.h"
#include "clipboard/SystemClipboard.h"
#include "concurrency/QtMainQueue.h"
#include "input/LivePasteHAL.h"
#include "input/LiveWordReplacerSystem.h"
#include "input/XTestKeystrokes.h"
#include "insertion/PasteInserter.h"
#include "keyboard/XkbInputSources.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// The replacer with every live part, over the field's accessibility queue.
class LiveReplacer {
 public:
  explicit LiveReplacer(AccessibilityQueue& accessibility)
      : paster_(main_, livePasteHAL(main_, accessibility, [](const std::string&) {}),
                std::make_shared<SystemClipboard>(), {}),
        replacer_(main_, keys_, sources_,
                  liveWordReplacerSystem(main_, accessibility, paster_, [this](const std::string& line) {
                    log_ += line + "\n";
                  })) {}

  std::optional<ReplaceOutcome> apply(TextEdit edit) {
    std::optional<ReplaceOutcome> outcome;
    replacer_.perform([edit] { return edit; }, [] { return true; }, [&](ReplaceOutcome done) { outcome = done; });
    test::runEventsUntil([&] { return outcome.has_value(); }, 10s);
    return outcome;
  }
  XkbInputSources& sources() { return sources_; }
  const std::string& log() const { return log_; }

 private:
  QtMainQueue main_;
  XTestKeystrokes keys_;
  XkbInputSources sources_;
  PasteInserter paster_;
  std::string log_;
  WordReplacer replacer_;
};

TextEdit edit(std::int64_t deleteCount, const std::string& text, std::optional<std::string> switchTo = {}) {
  TextEdit edit;
  edit.deleteCount = deleteCount;
  edit.text = utf16Text(text);
  edit.switchTo = std::move(switchTo);
  return edit;
}

class WordReplacerOnDesktop : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    ZANDUREX_REQUIRE_ATSPI();
    test::guiApplication();
  }
  void TearDown() override { XkbInputSources().select("xkb:us"); }
};

struct WrongLayoutRow {
  std::string name;
  unsigned typedOnGroup;  // the layout locked while the user types
  std::vector<unsigned> keys;
  std::string typed;
  std::string fixed;
  std::string switchTo;
};

void PrintTo(const WrongLayoutRow& row, std::ostream* out) { *out << row.name; }

// The keys of "hello " (or "руддщ " on ru).
const std::vector<unsigned> kHelloSpace = {43, 26, 46, 46, 32, 65};

const WrongLayoutRow kWrongLayouts[] = {
    {"RussianTypedOnUs", 0, test::kGhbdtnSpace, "ghbdtn ", "привет ", "xkb:ru"},
    {"EnglishTypedOnRu", 1, kHelloSpace, "руддщ ", "hello ", "xkb:us"},
};

class WrongLayout : public WordReplacerOnDesktop, public testing::WithParamInterface<WrongLayoutRow> {};

TEST_P(WrongLayout, WordIsRetypedAndTheLayoutFollows) {
  const auto& row = GetParam();
  test::FieldOnDesktop desktop("entry");
  ASSERT_TRUE(desktop.start()) << desktop.field.process().standardError();
  test::RawKeyboard keyboard;
  keyboard.lockGroup(row.typedOnGroup);
  keyboard.type(row.keys);
  ASSERT_TRUE(test::fieldShows(desktop.field, row.typed)) << desktop.field.process().standardError();

  LiveReplacer replacer(desktop.queue);
  const auto typed = static_cast<std::int64_t>(utf16Text(row.typed).size());
  const auto outcome = replacer.apply(edit(typed, row.fixed, row.switchTo));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->kind, ReplaceOutcome::Kind::applied) << replacer.log();
  EXPECT_TRUE(outcome->switchedLayout);
  EXPECT_TRUE(test::fieldShows(desktop.field, row.fixed)) << desktop.field.process().standardError();
  EXPECT_EQ(replacer.sources().currentLayoutID(), row.switchTo);

  // Undoing is the reverse edit: the typed word and the layout it was typed on.
  const std::string typedOn = row.typedOnGroup == 0 ? "xkb:us" : "xkb:ru";
  const auto fixed = static_cast<std::int64_t>(utf16Text(row.fixed).size());
  const auto undone = replacer.apply(edit(fixed, row.typed, typedOn));
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->kind, ReplaceOutcome::Kind::applied) << replacer.log();
  EXPECT_TRUE(test::runEventsUntil(
      [&] {
        const auto reported = desktop.field.process().standardError();
        const auto undoneAt = reported.rfind("text:" + row.typed + "\n");
        const auto fixedAt = reported.rfind("text:" + row.fixed + "\n");
        return undoneAt != std::string::npos && fixedAt != std::string::npos && undoneAt > fixedAt;
      },
      std::chrono::seconds(5)))
      << desktop.field.process().standardError();
  EXPECT_EQ(replacer.sources().currentLayoutID(), typedOn);
}

INSTANTIATE_TEST_SUITE_P(WordReplacer, WrongLayout, testing::ValuesIn(kWrongLayouts),
                         [](const auto& info) { return info.param.name; });

struct DeleteRow {
  std::string name;
  std::string before;       // the field's text, caret at its end
  std::int64_t deleteCount; // UTF-16 units, as the core counts them
  std::string text;
  std::string after;        // none changed when the edit must be refused
  ReplaceOutcome::Kind kind;
};

void PrintTo(const DeleteRow& row, std::ostream* out) { *out << row.name; }

const DeleteRow kDeletes[] = {
    {"PlainWord", "ab ghbdtn", 6, "привет", "ab привет", ReplaceOutcome::Kind::applied},
    {"EmojiBeforeWord", "😀ghbdtn", 6, "привет", "😀привет", ReplaceOutcome::Kind::applied},
    {"SkinToneEmojiBeforeWord", "👍🏽ntrcn", 5, "текст", "👍🏽текст", ReplaceOutcome::Kind::applied},
    {"EmojiInsideWord", "a😀b", 3, "c", "ac", ReplaceOutcome::Kind::applied},
    {"DecomposedAccentInsideWord", "xcafe\xCC\x81", 5, "кафе", "xкафе", ReplaceOutcome::Kind::applied},
    {"DecomposedAccentBeforeWord", "e\xCC\x81word", 4, "слово", "e\xCC\x81слово", ReplaceOutcome::Kind::applied},
    {"ReplacementOnNoKeyIsPasted", "ab", 1, "😀", "a😀", ReplaceOutcome::Kind::applied},
    {"LongReplacementIsPasted", "x", 1, "an unusually long replacement", "an unusually long replacement",
     ReplaceOutcome::Kind::applied},
    {"DeleteIntoAnAccentIsRefused", "cafe\xCC\x81", 1, "", "", ReplaceOutcome::Kind::notApplied},
    {"DeleteBeyondTheFieldIsRefused", "ab", 3, "x", "", ReplaceOutcome::Kind::notApplied},
};

class ReplacerDeletes : public WordReplacerOnDesktop, public testing::WithParamInterface<DeleteRow> {};

TEST_P(ReplacerDeletes, ExactlyTheWordAndNothingBeforeIt) {
  const auto& row = GetParam();
  test::FieldOnDesktop desktop("entry", row.before);
  ASSERT_TRUE(desktop.start()) << desktop.field.process().standardError();
  LiveReplacer replacer(desktop.queue);
  const auto outcome = replacer.apply(edit(row.deleteCount, row.text));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->kind, row.kind) << replacer.log();
  if (row.kind == ReplaceOutcome::Kind::applied) {
    EXPECT_TRUE(test::fieldShows(desktop.field, row.after)) << desktop.field.process().standardError();
  } else {
    test::runEventsFor(300ms);
    EXPECT_EQ(desktop.field.process().standardError().find("text:"), std::string::npos)
        << desktop.field.process().standardError();
  }
}

INSTANTIATE_TEST_SUITE_P(WordReplacer, ReplacerDeletes, testing::ValuesIn(kDeletes),
                         [](const auto& info) { return info.param.name; });

struct SelectionRow {
  std::string name;
  Utf16Range range;
  std::string original;
  std::string text;
  std::optional<std::string> after;  // none: refused, the field unchanged
};

void PrintTo(const SelectionRow& row, std::ostream* out) { *out << row.name; }

// The field holds "ab ghbdtn" with the caret at its end (9).
const SelectionRow kSelections[] = {
    {"TypedTextReplacesTheRange", {3, 6}, "ghbdtn", "привет", "ab привет"},
    {"EmptyTextRemovesTheRange", {3, 6}, "ghbdtn", "", "ab "},
    {"PastedTextReplacesTheRange", {0, 9}, "ab ghbdtn", "a sentence much longer than one chunk",
     "a sentence much longer than one chunk"},
    {"OtherTextInTheRangeIsRefused", {3, 6}, "другое", "привет", std::nullopt},
    {"RangeNotEndingAtTheCaretIsRefused", {3, 5}, "ghbdt", "привет", std::nullopt},
};

class ReplacerSelections : public WordReplacerOnDesktop, public testing::WithParamInterface<SelectionRow> {};

TEST_P(ReplacerSelections, ReplaceOnlyTheExpectedRange) {
  const auto& row = GetParam();
  test::FieldOnDesktop desktop("entry", "ab ghbdtn");
  ASSERT_TRUE(desktop.start()) << desktop.field.process().standardError();
  const auto field = test::onQueue(desktop.queue, [&] { return AtspiFocusInspector(desktop.queue).focusedField(); });
  ASSERT_TRUE(field);
  TextEdit replacement = edit(0, row.text);
  replacement.selection = TextRangeSelection{row.range, field->identity, 9, utf16Text(row.original), false, false};
  LiveReplacer replacer(desktop.queue);
  const auto outcome = replacer.apply(replacement);
  ASSERT_TRUE(outcome);
  if (row.after) {
    EXPECT_EQ(outcome->kind, ReplaceOutcome::Kind::applied) << replacer.log();
    EXPECT_TRUE(test::fieldShows(desktop.field, *row.after)) << desktop.field.process().standardError();
  } else {
    EXPECT_EQ(outcome->kind, ReplaceOutcome::Kind::notApplied);
    test::runEventsFor(300ms);
    EXPECT_EQ(desktop.field.process().standardError().find("text:"), std::string::npos);
    EXPECT_EQ(test::onQueue(desktop.queue, [&] { return AtspiFocusInspector(desktop.queue).caretLocation(); }), 9)
        << "the caret stays where the user left it";
  }
}

INSTANTIATE_TEST_SUITE_P(WordReplacer, ReplacerSelections, testing::ValuesIn(kSelections),
                         [](const auto& info) { return info.param.name; });

TEST_F(WordReplacerOnDesktop, PasswordFieldIsNeverTouched) {
  test::FieldOnDesktop desktop("password", "ghbdtn");
  ASSERT_TRUE(desktop.start()) << desktop.field.process().standardError();
  LiveReplacer replacer(desktop.queue);
  const auto outcome = replacer.apply(edit(6, "привет"));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->kind, ReplaceOutcome::Kind::notApplied);
  test::runEventsFor(300ms);
  EXPECT_EQ(desktop.field.process().standardError().find("text:"), std::string::npos);
}

}  // namespace
}  // namespace zandurex
