#include "dictation/DictationInsertion.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct InsertionRequest {
  std::string outcome;
  bool hasPasteLastHotkey = false;
};
ZANDUREX_JSON_RECORD(InsertionRequest, outcome, hasPasteLastHotkey)

struct InsertionAnswer {
  std::optional<std::string> hudMessageKey;
  std::optional<std::string> outcome;
  bool remembersText = true;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(InsertionAnswer, hudMessageKey, outcome, remembersText)

}  // namespace

std::string rawName(DictationInsertion insertion) {
  switch (insertion) {
    case DictationInsertion::pasted:
      return "pasted";
    case DictationInsertion::clipboardOnly:
      return "clipboardOnly";
    case DictationInsertion::blockedBySecureInput:
      return "blockedBySecureInput";
    case DictationInsertion::failed:
      return "failed";
  }
  return "failed";
}

DictationInsertionEffect DictationInsertionEffect::of(DictationInsertion insertion, bool hasPasteLastHotkey) {
  const auto answer = CoreBridge::tolerated<InsertionAnswer>(
      kolvi_dictation_insertion, InsertionRequest{rawName(insertion), hasPasteLastHotkey}, "kolvi_dictation_insertion");
  if (!answer) return {};
  DictationInsertionEffect effect;
  effect.hudMessageKey = answer->hudMessageKey;
  if (answer->outcome) effect.outcome = dictationOutcomeNamed(*answer->outcome);
  effect.remembersText = answer->remembersText;
  return effect;
}

}  // namespace zandurex
