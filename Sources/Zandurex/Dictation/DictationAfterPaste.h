#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Dictation/InsertedDictation.h"
#include "dictation/DictationInsertion.h"
#include "history/LastDictationKeeper.h"
#include "history/TranscriptHistory.h"
#include "usage/UsageCounters.h"

namespace zandurex {

// What happens after a dictation's paste: the journal line, the text kept
// for paste-last, the audio kept for a problem report, the history record
// and the usage counters. Main thread.
//
// A text that secure input kept out of the field is still remembered and
// recorded, so that it can be pasted later and is not lost; only a real
// paste (or a clipboard paste) counts as a finished dictation.
class DictationAfterPaste {
 public:
  struct Memory {
    std::optional<std::string>& lastDictationText;
    LastDictationKeeper& keeper;
    TranscriptHistory& history;
    std::function<void(const DictationCounters&)> onDictationFinished;
    std::function<void(const std::string&)> log;
    std::string model;
    std::optional<std::string> compute;
    std::function<double()> monotonicNow;
    std::function<double()> wallNow;
  };

  // Answers the HUD message key. With `remembersAsLast` false (a paste that
  // ended after a newer dictation began) the paste-last text and the report
  // memory stay as they are.
  static std::optional<std::string> finish(Memory& memory, DictationInsertion insertion,
                                           const InsertedDictation& inserted, bool remembersAsLast,
                                           bool hasPasteLastHotkey);

  // The language the record names: for a translated dictation the detected
  // one or else the remembered one, otherwise the detected one.
  static std::optional<std::string> recordLanguage(const InsertedDictation& inserted);
};

}  // namespace zandurex
