#include "HUD/TranslationLanguageMenu.h"

#include <QMenu>
#include <algorithm>

#include "hud/HUDStatus.h"
#include "localization/Localization.h"
#include "settings/AppearanceStore.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

namespace {

bool contains(const std::vector<TranslationTarget>& languages, TranslationTarget language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

std::unique_ptr<QMenu> emptyMenu(QWidget* parent) {
  auto menu = std::make_unique<QMenu>(parent);
  // The menu deletes itself once closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

QString text(const std::string& shown) { return QString::fromStdString(shown); }

}  // namespace

TranslationLanguageActions::TranslationLanguageActions(std::shared_ptr<TranslationLanguagesModel> model,
                                                       std::shared_ptr<LanguageSelectionIntent> intent,
                                                       std::function<void(TranslationTarget)> onSelect)
    : model_(std::move(model)), intent_(std::move(intent)), onSelect_(std::move(onSelect)) {}

void TranslationLanguageActions::activate(TranslationTarget language, bool adding) {
  const auto ticket = intent_->begin();
  model_->refresh([self = shared_from_this(), ticket, language, adding] {
    if (!self->stillCurrent(ticket)) return;
    if (!adding) {
      self->selectIfReady(language);
      return;
    }
    const TranslationLanguagesSnapshot& snapshot = self->model_->snapshot();
    if (!snapshot.candidates.contains(language) || contains(snapshot.languages, language)) return;
    self->model_->add(language);
    self->model_->refresh([self, ticket, language] {
      if (self->stillCurrent(ticket)) self->selectIfReady(language);
    });
  });
}

bool TranslationLanguageActions::stillCurrent(const LanguageSelectionIntent::Ticket& ticket) const {
  return intent_->isCurrent(ticket) && model_->agreesWithTheStore();
}

void TranslationLanguageActions::selectIfReady(TranslationTarget language) const {
  if (!contains(model_->store().translationStyleSettings().targets, language)) return;
  const TranslationLanguageSummary* row = model_->snapshot().row(language);
  if (row != nullptr && row->readiness.state == TranslationLanguageReadiness::State::ready) onSelect_(language);
}

namespace TranslationLanguageMenu {

std::unique_ptr<QMenu> makeRecovery(const std::shared_ptr<TranslationLanguagesModel>& model,
                                    const std::shared_ptr<LanguageSelectionIntent>& intent,
                                    const TranslationFailureMessage& message, QWidget* parent) {
  using Action = TranslationFailureMessage::Action;
  auto menu = emptyMenu(parent);
  if (!message.direction || message.action == Action::none) return menu;
  const Direction direction = *message.direction;
  const QString title =
      message.action == Action::download ? text(L("translation.languages.downloadPair"))
      : message.action == Action::retry
          ? text(L("translation.languages.retry"))
          : text(formatText(L("translation.languages.addNamed"), {languageName(direction.from)}));
  QObject::connect(menu->addAction(title), &QAction::triggered, menu.get(),
                   [model, intent, direction, action = message.action] {
                     intent->supersede();
                     if (action == Action::add) {
                       model->add(direction.from);
                     } else {
                       model->inventory().prepare(direction);
                     }
                   });
  return menu;
}

std::unique_ptr<QMenu> makeSelectedRecovery(const std::shared_ptr<TranslationLanguagesModel>& model,
                                            TranslationTarget language,
                                            const std::shared_ptr<LanguageSelectionIntent>& intent, QWidget* parent) {
  using State = TranslationLanguageReadiness::State;
  const TranslationLanguagesSnapshot& snapshot = model->snapshot();
  const TranslationLanguageSummary* row = snapshot.row(language);
  if (!contains(snapshot.languages, language) ||
      !contains(model->store().translationStyleSettings().targets, language) || row == nullptr)
    return nullptr;
  const State state = row->readiness.state;
  if (state != State::needsDownload && state != State::failed && state != State::notChecked) return nullptr;
  auto menu = emptyMenu(parent);
  const QString title = text(formatText(L("translation.languages.download"), {row->downloadOffer}));
  QObject::connect(menu->addAction(title), &QAction::triggered, menu.get(), [model, intent, language] {
    const auto ticket = intent->begin();
    model->refresh([model, intent, ticket, language] {
      if (intent->isCurrent(ticket) && model->agreesWithTheStore()) model->inventory().download(language);
    });
  });
  return menu;
}

}  // namespace TranslationLanguageMenu

}  // namespace zandurex
