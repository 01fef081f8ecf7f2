#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "settings/AppearanceStore.h"

namespace zandurex {

void DictationController::bindTranslationLanguages(std::shared_ptr<TranslationLanguagesModel> model) {
  translationLanguages_ = model;
  auto remembered = std::make_shared<TranslationTarget>(model->store().translationStyleSettings().target);
  languageSelectionToken_ = model->store().observeTranslationStyle(
      [this, alive = std::weak_ptr(lifetime_), remembered](const TranslationStyleSettings& style) {
        if (!alive.lock()) return;
        if (style.target != *remembered) {
          languageSelectionIntent_->supersede();
          if (indicator_) indicator_->refreshLanguageHighlight();
        }
        *remembered = style.target;
      });
  indicator().bindTranslationLanguages(std::move(model), languageSelectionIntent_);
}

}  // namespace zandurex
