#include "dictation/DictationOutcome.h"

namespace zandurex {

std::string_view rawValue(DictationOutcome outcome) {
  switch (outcome) {
    case DictationOutcome::pasted:
      return "pasted";
    case DictationOutcome::clipboardOnly:
      return "clipboardOnly";
    case DictationOutcome::cancelled:
      return "cancelled";
  }
  return "cancelled";
}

std::optional<DictationOutcome> dictationOutcomeNamed(std::string_view raw) {
  for (const auto outcome : {DictationOutcome::pasted, DictationOutcome::clipboardOnly, DictationOutcome::cancelled}) {
    if (rawValue(outcome) == raw) return outcome;
  }
  return std::nullopt;
}

}  // namespace zandurex
