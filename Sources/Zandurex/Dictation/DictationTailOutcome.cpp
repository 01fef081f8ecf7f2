#include "Dictation/DictationTailOutcome.h"

#include <algorithm>

#include "service/LanguageCode.h"

namespace zandurex {

DictationTailOutcome DictationTailOutcome::initial(const std::string& improved,
                                                   const std::optional<std::string>& detected,
                                                   const std::optional<std::string>& remembered) {
  DictationTailOutcome outcome;
  outcome.repaired = improved;
  outcome.textToPaste = improved;
  outcome.detectedLanguage = detected;
  outcome.sourceLanguage = detected ? detected : remembered;
  return outcome;
}

DictationTailOutcome DictationTailOutcome::fallback(const std::string& prepared,
                                                    const std::optional<std::string>& remembered, bool cancelled) {
  DictationTailOutcome outcome = initial(prepared, std::nullopt, remembered);
  outcome.timedOut = !cancelled;
  return outcome;
}

std::optional<std::string> DictationTailOutcome::translationRefusal(const std::optional<std::string>& source,
                                                                    const TranslationStyleSettings& settings) {
  if (!source) return "hud.translationUnavailable";
  if (hasSameLanguageCode(*source, code(settings.target))) return std::nullopt;
  const bool chosen = std::any_of(settings.targets.begin(), settings.targets.end(),
                                  [&](TranslationTarget target) { return hasSameLanguageCode(*source, code(target)); });
  if (chosen) return std::nullopt;
  return "hud.sourceLanguageNotChosen";
}

std::optional<std::string> DictationTailOutcome::tailRefusal(const DictationTailOutcome& tail, HotkeyCombo combo,
                                                             const TranslationStyleSettings& settings) {
  if (tail.timedOut) return "hud.tailTimedOut";
  if (combo != HotkeyCombo::optionCtrlSpace || tail.translatedResult) return tail.promptModeRefusal;
  if (auto refusal = translationRefusal(tail.sourceLanguage, settings)) return refusal;
  if (tail.translationFailureReason) {
    const Direction direction = tail.translationDirection.value_or(Direction{});
    return TranslationFailureMessage::lookup(*tail.translationFailureReason, direction, false,
                                             tail.translationSourceIsSelected, true)
        .messageKey;
  }
  return std::nullopt;
}

std::optional<TranslationLanguageNotice> DictationTailOutcome::translationNotice(const DictationTailOutcome& tail) {
  if (tail.translatedResult) return std::nullopt;
  if (!tail.translationDirection || tail.translationDirection->from == tail.translationDirection->to) {
    return std::nullopt;
  }
  if (tail.translationFailureReason) {
    return TranslationLanguageNotice{*tail.translationFailureReason, *tail.translationDirection,
                                     tail.translationSourceIsSelected};
  }
  if (tail.translationSourceIsSelected) return std::nullopt;
  return TranslationLanguageNotice{TranslationFailureReason::failed, *tail.translationDirection, false};
}

}  // namespace zandurex
