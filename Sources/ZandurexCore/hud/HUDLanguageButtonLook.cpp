#include "hud/HUDLanguageButtonLook.h"

#include <algorithm>
#include <cmath>

#include "translation/TranslationLanguageStatus.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

HUDLanguageButtonLook HUDLanguageButtonLook::make(TranslationTarget target,
                                                  const TranslationLanguagesSnapshot* snapshot,
                                                  const std::set<TranslationTarget>& preparing,
                                                  const std::function<bool(TranslationTarget)>& isTargetReady) {
  using State = TranslationLanguageReadiness::State;
  HUDLanguageButtonLook look;
  look.title = shortLabel(target);
  const TranslationLanguageSummary* row = snapshot != nullptr ? snapshot->row(target) : nullptr;
  if (row == nullptr) {
    look.opacity = !isTargetReady || isTargetReady(target) ? 1.0 : 0.3;
    return look;
  }
  const State state = row->readiness.state;
  look.tooltip = languageName(target) + " · " + translationLanguageStatus(*row);
  look.opacity = state == State::ready ? 1.0 : 0.6;
  if (preparing.contains(target) && state != State::ready) {
    look.opacity = 1.0;
    look.progressRing.emplace(state == State::downloading ? row->readiness.progress : std::nullopt);
    return look;
  }
  if (state == State::needsDownload || state == State::failed || state == State::notChecked) {
    look.title += "!";
    look.fontSize = 9;
  }
  return look;
}

double languageProgressSweep(std::optional<double> progress) {
  if (!progress || std::isnan(*progress)) return 90;
  if (*progress < 0) return 0;
  return 360 * std::min(*progress, 1.0);
}

}  // namespace zandurex
