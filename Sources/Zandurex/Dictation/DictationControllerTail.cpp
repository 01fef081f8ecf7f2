#include <algorithm>

#include "Dictation/DictationController.h"
#include "Dictation/DictationJournalText.h"
#include "localization/Localization.h"
#include "service/LanguageCode.h"

namespace zandurex {

namespace {

std::vector<TranslationTarget> without(const std::vector<TranslationTarget>& targets, TranslationTarget target) {
  std::vector<TranslationTarget> rest;
  std::copy_if(targets.begin(), targets.end(), std::back_inserter(rest), [&](TranslationTarget t) { return t != target; });
  return rest;
}

std::vector<TranslationTarget> allTargets() {
  const auto& all = allTranslationTargets();
  return {all.begin(), all.end()};
}

}  // namespace

void DictationController::improvedIfEnabled(const std::string& text, std::stop_token stop,
                                            std::function<void(std::string)> done) {
  const bool enabled = dependencies_.improvesDictation && dependencies_.improvesDictation();
  const std::vector<Term> terms = dependencies_.currentTerms ? dependencies_.currentTerms() : std::vector<Term>{};
  if (!enabled || terms.empty()) return done(text);
  const double started = dependencies_.now();
  const auto& improvement = dependencies_.termImprovement;
  if (!improvement) {
    std::string result = TermImprovement::substitutedBlindly(text, terms);
    if (result != text) journal("надиктовка: улучшение заняло " + journalSeconds(dependencies_.now() - started));
    return done(std::move(result));
  }
  const auto plan = TermImprovement::plan(text, terms);
  const auto ask = [this, alive = std::weak_ptr(lifetime_), improvement, text, terms, stop, started, plan, done] {
    improvement->improved(text, terms, stop, [this, alive, text, started, plan, done](std::string result) {
      if (!alive.lock()) return;
      if (plan.questions > 0 || result != text) {
        journal("надиктовка: судья терминов — вопросов " + std::to_string(plan.questions) + ", заняло " +
                journalSeconds(dependencies_.now() - started) + ", " +
                (result != text ? "текст изменён" : "текст без изменений"));
      }
      done(std::move(result));
    });
  };
  if (plan.questions == 0 || !dependencies_.termJudgeIsReady) return ask();
  dependencies_.termJudgeIsReady([this, alive = std::weak_ptr(lifetime_), ask, text, terms, done](bool ready) {
    if (!alive.lock()) return;
    if (ready) return ask();
    if (dependencies_.raiseTermJudge) dependencies_.raiseTermJudge();
    journal("надиктовка: модель судьи не в памяти — термины словарём без вопросов, модель поднимаю");
    done(TermImprovement::substitutedBlindly(text, terms));
  });
}

void DictationController::prewarmTermJudgeIfNeeded() {
  const bool enabled = dependencies_.improvesDictation && dependencies_.improvesDictation();
  const bool hasTerms = dependencies_.currentTerms && !dependencies_.currentTerms().empty();
  if (!enabled || !dependencies_.termImprovement || !hasTerms) return;
  // The judge's model is only offered for the interface languages it knows.
  const auto language = Localization::shared()->language().code();
  const bool judged = language == AppLanguage::Code::uk || language == AppLanguage::Code::en ||
                      language == AppLanguage::Code::ru;
  if (judged && dependencies_.prepareTermJudgeModel) dependencies_.prepareTermJudgeModel();
  if (dependencies_.prewarmTermJudge) dependencies_.prewarmTermJudge();
}

void DictationController::resolveTail(const std::string& corrected, HotkeyCombo combo, std::stop_token stop,
                                      std::function<void(TailOutcome)> done) {
  improvedIfEnabled(corrected, stop, [this, alive = std::weak_ptr(lifetime_), combo, stop, done](std::string improved) {
    if (alive.lock()) detectAndTranslate(improved, combo, stop, done);
  });
}

void DictationController::detectAndTranslate(const std::string& improved, HotkeyCombo combo, std::stop_token stop,
                                             std::function<void(TailOutcome)> done) {
  const TranslationStyleSettings settings = dependencies_.style();
  const auto remembered = lastDetectedSpokenLanguage_;
  std::optional<std::string> detected;
  if (combo == HotkeyCombo::optionCtrlSpace) {
    // The target itself is never the spoken language of a translation.
    const auto& detect = dependencies_.detectLanguage;
    detected = detect(improved, without(settings.targets, settings.target), remembered);
    if (!detected) detected = detect(improved, without(allTargets(), settings.target), remembered);
  } else {
    detected = dependencies_.detectLanguage(improved, {}, remembered);
  }
  if (detected) lastDetectedSpokenLanguage_ = detected;
  TailOutcome outcome = TailOutcome::initial(improved, detected, remembered);
  if (stop.stop_requested() || combo == HotkeyCombo::optionSpace) return done(std::move(outcome));

  if (combo == HotkeyCombo::promptDictation) {
    return runPromptMode(improved, stop, [outcome, done](std::optional<PromptModeResult> result) mutable {
      if (!result) {
        outcome.promptCancelled = true;
        return done(std::move(outcome));
      }
      outcome.textToPaste = result->text;
      outcome.promptModeRefusal = result->refusalKey;
      outcome.promptModeTargetPid = result->targetPid;
      if (!result->refusalKey) outcome.promptModeAnswer = result->text;
      done(std::move(outcome));
    });
  }

  const TranslationStyleSettings current = dependencies_.style();
  if (outcome.sourceLanguage) {
    const auto& all = allTranslationTargets();
    const auto source = std::find_if(all.begin(), all.end(), [&](TranslationTarget target) {
      return hasSameLanguageCode(code(target), *outcome.sourceLanguage);
    });
    if (source != all.end()) {
      outcome.translationDirection = Direction{*source, current.target};
      outcome.translationSourceIsSelected =
          std::find(current.targets.begin(), current.targets.end(), *source) != current.targets.end();
    }
  }
  if (TailOutcome::translationRefusal(outcome.sourceLanguage, current)) return done(std::move(outcome));
  const std::string target(code(current.target));
  if (hasSameLanguageCode(target, *outcome.sourceLanguage)) return done(std::move(outcome));
  translate(improved, *outcome.sourceLanguage, target, stop,
            [outcome, target, done](TranslationAttempt attempt) mutable {
              if (attempt.translated) {
                outcome.textToPaste = *attempt.translated;
                outcome.translatedResult = TailOutcome::Translation{*attempt.translated, target};
              } else {
                outcome.translationFailureReason = attempt.failure;
              }
              done(std::move(outcome));
            });
}

}  // namespace zandurex
