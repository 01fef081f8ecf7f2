#pragma once

#include <functional>
#include <memory>

#include "hud/LanguageSelectionIntent.h"
#include "translation/TranslationFailureMessage.h"
#include "translation/TranslationLanguagesModel.h"

class QMenu;
class QWidget;

namespace zandurex {

// What choosing a language in a language menu does. Shared by the menu
// that offers it; a step that finds a newer choice, a new session or
// changed language settings after the model's refresh gives up.
class TranslationLanguageActions final : public std::enable_shared_from_this<TranslationLanguageActions> {
 public:
  TranslationLanguageActions(std::shared_ptr<TranslationLanguagesModel> model,
                             std::shared_ptr<LanguageSelectionIntent> intent,
                             std::function<void(TranslationTarget)> onSelect);

  // Without adding: selects one of the user's languages once it is ready.
  // With adding: adds a candidate first and selects it once ready.
  void activate(TranslationTarget language, bool adding);

 private:
  bool stillCurrent(const LanguageSelectionIntent::Ticket& ticket) const;
  void selectIfReady(TranslationTarget language) const;

  std::shared_ptr<TranslationLanguagesModel> model_;
  std::shared_ptr<LanguageSelectionIntent> intent_;
  std::function<void(TranslationTarget)> onSelect_;
};

namespace TranslationLanguageMenu {

// The way out of a failed translation: one item when the failure names a
// direction and offers an action, else an empty menu.
std::unique_ptr<QMenu> makeRecovery(const std::shared_ptr<TranslationLanguagesModel>& model,
                                    const std::shared_ptr<LanguageSelectionIntent>& intent,
                                    const TranslationFailureMessage& message, QWidget* parent);

// The download offer for one of the user's languages that needs files;
// none when it needs nothing a download could give.
std::unique_ptr<QMenu> makeSelectedRecovery(const std::shared_ptr<TranslationLanguagesModel>& model,
                                            TranslationTarget language,
                                            const std::shared_ptr<LanguageSelectionIntent>& intent, QWidget* parent);

}  // namespace TranslationLanguageMenu

}  // namespace zandurex
