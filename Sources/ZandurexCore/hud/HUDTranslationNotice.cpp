#include "hud/HUDTranslationNotice.h"

#include <algorithm>

#include "hud/HUDStatus.h"
#include "localization/Localization.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

bool canDownload(const TranslationLanguagesSnapshot* snapshot, const Direction& direction) {
  if (snapshot == nullptr) return false;
  if (!snapshot->requiredModels(direction).empty()) return true;
  const auto& system = snapshot->summary.systemDirections;
  return std::find(system.begin(), system.end(), direction) != system.end();
}

std::optional<std::string> translationNoticeText(const TranslationFailureMessage& failure, const Direction& direction,
                                                 const std::optional<std::string>& insertionKey) {
  if (!failure.messageKey) return std::nullopt;
  std::string text = formatText(L(*failure.messageKey), {languageName(direction.from), languageName(direction.to)});
  if (failure.reasonKey) text += " " + L(*failure.reasonKey);
  if (insertionKey) text += " " + L(*insertionKey);
  return text;
}

}  // namespace zandurex
