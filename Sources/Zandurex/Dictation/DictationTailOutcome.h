#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dictation/DictationActions.h"
#include "hud/HUDTranslationNotice.h"
#include "settings/values/Direction.h"
#include "settings/values/TranslationStyleSettings.h"
#include "translation/TranslationFailureMessage.h"

namespace zandurex {

// What the post-processing tail made of one dictation's text. Languages are
// identifiers ("en", "zh-Hans").
struct DictationTailOutcome {
  struct Translation {
    std::string text;
    std::string languageCode;  // the target's identifier
    friend bool operator==(const Translation&, const Translation&) = default;
  };

  std::string repaired;  // after term improvement
  std::optional<std::string> detectedLanguage;
  // The detected language, else the one remembered from earlier dictations.
  std::optional<std::string> sourceLanguage;
  std::string textToPaste;
  std::optional<Translation> translatedResult;
  std::optional<TranslationFailureReason> translationFailureReason;
  std::optional<Direction> translationDirection;
  bool translationSourceIsSelected = true;
  std::optional<std::string> promptModeRefusal;  // HUD key
  std::optional<std::int32_t> promptModeTargetPid;
  std::optional<std::string> promptModeAnswer;
  bool promptCancelled = false;
  bool timedOut = false;  // the budget ran out

  friend bool operator==(const DictationTailOutcome&, const DictationTailOutcome&) = default;

  // The outcome before anything but term improvement and detection ran.
  static DictationTailOutcome initial(const std::string& improved, const std::optional<std::string>& detected,
                                      const std::optional<std::string>& remembered);
  // What is inserted when the tail gave nothing: the prepared text as it is,
  // timed out unless the finishing was cancelled.
  static DictationTailOutcome fallback(const std::string& prepared, const std::optional<std::string>& remembered,
                                       bool cancelled);

  // The HUD key that explains the outcome, first match: timed out; outside
  // translation (or translated) the prompt's refusal; the translation
  // refusal; the translation failure's message.
  static std::optional<std::string> tailRefusal(const DictationTailOutcome& tail, HotkeyCombo combo,
                                                const TranslationStyleSettings& settings);
  // Why a translation from the source cannot run: no source, or a source
  // that is neither the target nor one of the user's languages.
  static std::optional<std::string> translationRefusal(const std::optional<std::string>& source,
                                                       const TranslationStyleSettings& settings);
  // Whether the user must hear that a dictation meant for translation went
  // in untranslated.
  static std::optional<TranslationLanguageNotice> translationNotice(const DictationTailOutcome& tail);
};

}  // namespace zandurex
