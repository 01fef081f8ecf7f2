#include "hud/HUDTranslationNotice.h"

#include "hud/HUDStatus.h"
#include "localization/Localization.h"

namespace zandurex {

namespace {

std::string languageName(TranslationTarget target) {
  return L("settings.translation.language." + std::string(code(target)));
}

}  // namespace

std::optional<std::string> translationNoticeText(const HUDTranslationFailure& failure, TranslationTarget from,
                                                 TranslationTarget to, const std::optional<std::string>& insertionKey) {
  if (!failure.messageKey) return std::nullopt;
  std::string text = formatText(L(*failure.messageKey), {languageName(from), languageName(to)});
  if (failure.reasonKey) text += " " + L(*failure.reasonKey);
  if (insertionKey) text += " " + L(*insertionKey);
  return text;
}

}  // namespace zandurex
