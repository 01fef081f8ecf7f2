#include "Dictation/DictationAfterPaste.h"
#include "Dictation/DictationJournalText.h"


#include "app/Uuid.h"
#include "service/LanguageCode.h"
#include "usage/UsageModeName.h"

namespace zandurex {

namespace {

std::optional<std::string> codeOf(const std::optional<std::string>& language) {
  if (!language) return std::nullopt;
  std::string code = languageCode(*language);
  if (code.empty()) return std::nullopt;
  return code;
}

std::int64_t characterCount(const std::string& text) {
  std::int64_t count = 0;
  for (const unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::optional<std::string> DictationAfterPaste::recordLanguage(const InsertedDictation& inserted) {
  if (inserted.combo == HotkeyCombo::optionCtrlSpace && !inserted.detectedLanguage) return inserted.rememberedLanguage;
  return inserted.detectedLanguage;
}

std::optional<std::string> DictationAfterPaste::finish(Memory& memory, DictationInsertion insertion,
                                                       const InsertedDictation& inserted, bool remembersAsLast,
                                                       bool hasPasteLastHotkey) {
  const double now = memory.monotonicNow();
  memory.log("надиктовка: до вставки включительно " + journalSeconds(now - inserted.finishingStartedAt));
  if (remembersAsLast) {
    memory.lastDictationText = LastDictationRule::remembered(memory.lastDictationText, inserted.textToPaste);
    if (inserted.reportable) memory.keeper.remember(*inserted.reportable);
  }
  const DictationInsertionEffect effect = DictationInsertionEffect::of(insertion, hasPasteLastHotkey);
  if (insertion == DictationInsertion::failed) return effect.hudMessageKey;

  const auto code = codeOf(recordLanguage(inserted));
  DictationLine line{inserted.repaired, code, std::nullopt, std::nullopt};
  if (inserted.translatedResult) {
    line.translated = inserted.translatedResult->text;
    line.translatedLanguageCode = inserted.translatedResult->languageCode;
  } else {
    line.translated = inserted.promptModeAnswer;
  }
  memory.history.add({newUuidString(), memory.wallNow() - (now - inserted.recordingStartedAt),
                      "history.source.dictation", {}, effect.outcome, std::vector<DictationLine>{line}});
  if (insertion == DictationInsertion::blockedBySecureInput || !memory.onDictationFinished) {
    return effect.hudMessageKey;
  }

  DictationCounters counters;
  counters.seconds = now - inserted.recordingStartedAt;
  counters.characters = characterCount(inserted.textToPaste);
  counters.mode = UsageModeName::text(rawValue(inserted.combo));
  counters.language = code.value_or("unknown");
  if (inserted.translatedResult) counters.targetLanguage = inserted.translatedResult->languageCode;
  counters.preset = inserted.preset;
  counters.latency = inserted.latency;
  counters.model = memory.model;
  counters.recognizeElapsed = inserted.recognizeElapsed;
  counters.translateElapsed = inserted.translateElapsed;
  counters.styleElapsed = inserted.styleElapsed;
  counters.tailTimedOut = inserted.timedOut;
  counters.compute = memory.compute;
  counters.wasInserted = insertion == DictationInsertion::pasted;
  memory.onDictationFinished(counters);
  return effect.hudMessageKey;
}

}  // namespace zandurex
