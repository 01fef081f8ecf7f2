#include "Dictation/DictationAfterPaste.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

// The controller's memory as the after-paste bookkeeping writes it, on
// fixed clocks: recording began 10 s and the stop 2 s before "now".
struct Ledger {
  std::optional<std::string> lastDictationText = "earlier";
  LastDictationKeeper keeper;
  TranscriptHistory history;
  std::vector<DictationCounters> counters;
  std::vector<std::string> journal;
  DictationAfterPaste::Memory memory{lastDictationText,
                                     keeper,
                                     history,
                                     [this](const DictationCounters& c) { counters.push_back(c); },
                                     [this](const std::string& line) { journal.push_back(line); },
                                     "parakeet-tdt-v3",
                                     "onnx",
                                     [] { return 100.0; },
                                     [] { return 1'000'000.0; }};

  std::optional<std::string> finish(DictationInsertion insertion, const InsertedDictation& inserted,
                                    bool remembersAsLast = true, bool hasPasteLastHotkey = false) {
    return DictationAfterPaste::finish(memory, insertion, inserted, remembersAsLast, hasPasteLastHotkey);
  }
};

InsertedDictation plain(std::string text = "Привет мир") {
  InsertedDictation inserted;
  inserted.combo = HotkeyCombo::optionSpace;
  inserted.repaired = text;
  inserted.textToPaste = text;
  inserted.detectedLanguage = "ru";
  inserted.recordingStartedAt = 90;
  inserted.finishingStartedAt = 98;
  inserted.latency = 1.5;
  inserted.reportable = LastDictation{.id = "R", .recognized = text};
  return inserted;
}

struct Row {
  std::string name;
  DictationInsertion insertion;
  bool hasPasteLastHotkey = false;
  std::optional<std::string> key;
  bool recorded = true;
  std::optional<DictationOutcome> outcome;
  bool counted = true;
  bool wasInserted = false;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {"Pasted", DictationInsertion::pasted, false, std::nullopt, true, DictationOutcome::pasted, true, true},
    {"ClipboardOnlyNamesThePasteLastKey", DictationInsertion::clipboardOnly, true, "hud.insertNoField", true,
     DictationOutcome::clipboardOnly, true, false},
    {"ClipboardOnlyWithoutPasteLastKey", DictationInsertion::clipboardOnly, false, "hud.insertClipboardOnly", true,
     DictationOutcome::clipboardOnly, true, false},
    {"SecureInputKeepsTheTextWithoutCounting", DictationInsertion::blockedBySecureInput, false,
     "hud.insertSecureInput", true, std::nullopt, false, false},
    {"FailedIsRememberedOnly", DictationInsertion::failed, false, "hud.insertFailed", false, std::nullopt, false,
     false},
};

class Outcomes : public testing::TestWithParam<Row> {};

TEST_P(Outcomes, WriteHistoryCountersAndPasteLastAsTheResultCallsFor) {
  const Row& row = GetParam();
  Ledger ledger;
  EXPECT_EQ(ledger.finish(row.insertion, plain(), true, row.hasPasteLastHotkey), row.key);

  EXPECT_EQ(ledger.lastDictationText, "Привет мир");
  ASSERT_EQ(ledger.keeper.recent().size(), 1u);
  EXPECT_EQ(ledger.keeper.recent().front().id, "R");
  EXPECT_EQ(ledger.journal, (std::vector<std::string>{"надиктовка: до вставки включительно 2.0 с"}));

  ASSERT_EQ(ledger.history.records().size(), row.recorded ? 1u : 0u);
  if (row.recorded) {
    const TranscriptRecord& record = ledger.history.records().front();
    EXPECT_EQ(record.outcome, row.outcome);
    EXPECT_EQ(record.sourceName, "history.source.dictation");
    EXPECT_DOUBLE_EQ(record.startedAt, 1'000'000.0 - 10);
    EXPECT_EQ(record.dictationLines,
              (std::vector<DictationLine>{{"Привет мир", "ru", std::nullopt, std::nullopt}}));
  }

  ASSERT_EQ(ledger.counters.size(), row.counted ? 1u : 0u);
  if (row.counted) {
    const DictationCounters& counters = ledger.counters.front();
    EXPECT_DOUBLE_EQ(counters.seconds, 10);
    EXPECT_EQ(counters.characters, 10);
    EXPECT_EQ(counters.mode, "plain");
    EXPECT_EQ(counters.language, "ru");
    EXPECT_EQ(counters.model, "parakeet-tdt-v3");
    EXPECT_EQ(counters.compute, "onnx");
    EXPECT_DOUBLE_EQ(counters.latency, 1.5);
    EXPECT_EQ(counters.wasInserted, row.wasInserted);
  }
}

INSTANTIATE_TEST_SUITE_P(DictationAfterPaste, Outcomes, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationAfterPaste, PasteEndingAfterANewerDictationRecordsButForgetsNothing) {
  Ledger ledger;
  ledger.finish(DictationInsertion::pasted, plain(), false);
  EXPECT_EQ(ledger.lastDictationText, "earlier");
  EXPECT_TRUE(ledger.keeper.recent().empty());
  EXPECT_EQ(ledger.history.records().size(), 1u);
  EXPECT_EQ(ledger.counters.size(), 1u);
}

TEST(DictationAfterPaste, BlankTextKeepsThePreviousPasteLastText) {
  Ledger ledger;
  ledger.finish(DictationInsertion::pasted, plain(" \n"));
  EXPECT_EQ(ledger.lastDictationText, "earlier");
}

TEST(DictationAfterPaste, TranslatedDictationWithoutDetectionNamesTheRememberedLanguage) {
  Ledger ledger;
  InsertedDictation inserted = plain("hello");
  inserted.combo = HotkeyCombo::optionCtrlSpace;
  inserted.detectedLanguage.reset();
  inserted.rememberedLanguage = "en-US";
  inserted.textToPaste = "привет";
  inserted.translatedResult = DictationTailOutcome::Translation{"привет", "ru"};
  ledger.finish(DictationInsertion::pasted, inserted);

  EXPECT_EQ(ledger.history.records().front().dictationLines,
            (std::vector<DictationLine>{{"hello", "en", "привет", "ru"}}));
  EXPECT_EQ(ledger.counters.front().mode, "translate");
  EXPECT_EQ(ledger.counters.front().language, "en");
  EXPECT_EQ(ledger.counters.front().targetLanguage, "ru");
}

TEST(DictationAfterPaste, UnknownLanguageAndPromptAnswer) {
  Ledger ledger;
  InsertedDictation inserted = plain("write a haiku");
  inserted.combo = HotkeyCombo::promptDictation;
  inserted.detectedLanguage.reset();
  inserted.rememberedLanguage = "en";
  inserted.promptModeAnswer = "old pond";
  ledger.finish(DictationInsertion::pasted, inserted);

  EXPECT_EQ(ledger.history.records().front().dictationLines,
            (std::vector<DictationLine>{{"write a haiku", std::nullopt, "old pond", std::nullopt}}));
  EXPECT_EQ(ledger.counters.front().language, "unknown");
  EXPECT_EQ(ledger.counters.front().mode, "prompt");
  EXPECT_EQ(ledger.counters.front().targetLanguage, std::nullopt);
}

}  // namespace
}  // namespace zandurex
