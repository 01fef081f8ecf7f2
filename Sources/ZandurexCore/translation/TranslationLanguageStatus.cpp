#include "translation/TranslationLanguageStatus.h"

#include <algorithm>
#include <cmath>

#include "hud/HUDStatus.h"
#include "localization/Localization.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

std::string translationLanguageStatus(const TranslationLanguageSummary& summary) {
  using State = TranslationLanguageReadiness::State;
  const TranslationLanguageReadiness& readiness = summary.readiness;
  switch (readiness.state) {
    case State::failed:
      return L(readiness.failureKey);
    case State::notChecked:
      return L("translation.languages.unknown");
    case State::ready:
      return L("translation.languages.ready");
    case State::needsDownload:
      return summary.downloadOffer;
    case State::downloading:
      if (!readiness.progress || !std::isfinite(*readiness.progress)) return L("translation.languages.downloading");
      return formatText(L("translation.languages.progress"),
                        {std::to_string(static_cast<int>(std::clamp(*readiness.progress, 0.0, 1.0) * 100))});
  }
  return {};
}

std::string translationLanguageUnsupported(const TranslationLanguageSummary& summary) {
  std::string pairs;
  for (const Direction& direction : summary.unsupportedDirections) {
    if (!pairs.empty()) pairs += ", ";
    pairs += languageName(direction.from) + " → " + languageName(direction.to);
  }
  return formatText(L("translation.languages.unsupported"), {pairs});
}

}  // namespace zandurex
