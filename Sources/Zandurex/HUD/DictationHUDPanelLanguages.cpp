// The panel's target-language buttons, their menus and the translation
// notice.
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "HUD/DictationHUDPanel.h"
#include "HUD/HUDButtons.h"
#include "HUD/TranslationLanguageMenu.h"
#include "hud/HUDLanguageButtonLook.h"
#include "localization/Localization.h"
#include "settings/AppearanceStore.h"
#include "translation/TranslationLanguageStatus.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

namespace {

// A translation notice stays at least this long.
constexpr double kNoticeSeconds = 6;

QString qtext(const std::string& shown) { return QString::fromStdString(shown); }

bool contains(const std::vector<TranslationTarget>& languages, TranslationTarget language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// A 20-point ring around the top half with the short label under it.
QIcon progressIcon(std::optional<double> progress, const QString& label) {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF ring(7, 2, 6, 6);
  painter.setPen(QPen(QColor(255, 255, 255, 64), 1.5));
  painter.drawEllipse(ring);
  const double sweep = languageProgressSweep(progress);
  if (sweep > 0) {
    QPen arc(Qt::white, 1.5);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // From the top, clockwise (Qt counts angles counter-clockwise).
    painter.drawArc(ring, 90 * 16, -int(std::lround(sweep * 16)));
  }
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setWeight(QFont::DemiBold);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 9, 20, 11), Qt::AlignHCenter | Qt::AlignBottom, label);
  return QIcon(picture);
}

}  // namespace

std::vector<TranslationTarget> DictationHUDPanel::targets() const {
  if (languageModel_) return languageModel_->snapshot().languages;
  return callbacks_.currentTargets ? callbacks_.currentTargets() : std::vector<TranslationTarget>{};
}

std::vector<QToolButton*> DictationHUDPanel::makeLanguageButtons() {
  renderedTargets_ = targets();
  std::vector<QToolButton*> buttons;
  for (const TranslationTarget target : renderedTargets_) {
    QToolButton* button = roundButton(this, 20);
    button->setText(qtext(shortLabel(target)));
    button->setToolTip(qtext(accessibilityLabel(target)));
    button->setAccessibleName(qtext(accessibilityLabel(target)));
    button->setProperty("hudLanguage", QString::fromUtf8(code(target).data(), qsizetype(code(target).size())));
    restyleLanguageButton(*button);
    if (callbacks_.onTargetSelect) {
      connect(button, &QToolButton::clicked, this, [this, target] {
        // A button left over from an older list chooses nothing.
        if (contains(targets(), target)) selectTarget(target);
      });
    }
    buttons.push_back(button);
  }
  return buttons;
}

void DictationHUDPanel::rebuildLanguageButtons() {
  if (row_ == nullptr) return;
  for (QToolButton* button : languageButtons_) button->deleteLater();
  languageButtons_ = makeLanguageButtons();
  prepareForSession(sessionMode_);
  if (isVisible()) applyDisplayedStatus();
}

void DictationHUDPanel::restyleLanguageButton(QToolButton& button) {
  const bool chosen = button.property("hudChosen").toBool();
  const double opacity = button.property("hudOpacity").isValid() ? button.property("hudOpacity").toDouble() : 1.0;
  const double fontSize = button.property("hudFontSize").isValid() ? button.property("hudFontSize").toDouble() : 11;
  button.setStyleSheet(QString("QToolButton { color: rgba(255,255,255,%1); border: none; border-radius: 10px;"
                               " font-size: %2px; font-weight: 600; background: %3; }")
                           .arg(int(std::lround(opacity * 255)))
                           .arg(fontSize)
                           .arg(chosen ? "rgba(255,255,255,64)" : "transparent"));
}

void DictationHUDPanel::refreshLanguageHighlight() {
  if (!callbacks_.currentTarget) return;
  const TranslationTarget current = callbacks_.currentTarget();
  for (std::size_t i = 0; i < renderedTargets_.size() && i < languageButtons_.size(); ++i) {
    languageButtons_[i]->setProperty("hudChosen", renderedTargets_[i] == current);
    restyleLanguageButton(*languageButtons_[i]);
  }
}

void DictationHUDPanel::refreshLanguageAvailability() {
  for (std::size_t i = 0; i < renderedTargets_.size() && i < languageButtons_.size(); ++i)
    updateLanguageProgress(*languageButtons_[i], renderedTargets_[i]);
}

void DictationHUDPanel::updateLanguageProgress(QToolButton& button, TranslationTarget target) {
  static const std::set<TranslationTarget> nonePreparing;
  const auto look = HUDLanguageButtonLook::make(target, languageModel_ ? &languageModel_->snapshot() : nullptr,
                                                languageModel_ ? languageModel_->preparingLanguages() : nonePreparing,
                                                callbacks_.isTargetReady);
  button.setAccessibleName(qtext(accessibilityLabel(target)));
  button.setText(qtext(look.title));
  if (look.progressRing) {
    button.setIcon(progressIcon(*look.progressRing, qtext(shortLabel(target))));
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
  } else {
    button.setIcon(QIcon());
    button.setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  if (look.tooltip) button.setToolTip(qtext(*look.tooltip));
  button.setProperty("hudOpacity", look.opacity);
  button.setProperty("hudFontSize", look.fontSize);
  restyleLanguageButton(button);
}

void DictationHUDPanel::selectTarget(TranslationTarget target) {
  languageIntent_->supersede();
  if (!callbacks_.onTargetSelect) return;
  if (!languageModel_) {
    if (callbacks_.isTargetReady && !callbacks_.isTargetReady(target)) {
      showMessage("hud.targetLanguageNotReady");
      return;
    }
    callbacks_.onTargetSelect(target);
    refreshLanguageHighlight();
    return;
  }
  const TranslationLanguageSummary* row = languageModel_->snapshot().row(target);
  if (row != nullptr && row->readiness.state != TranslationLanguageReadiness::State::ready) {
    targetLanguageMenu(target, [panel = QPointer(this), target](std::unique_ptr<QMenu> menu) {
      if (!panel || !menu) return;
      const auto index = std::find(panel->renderedTargets_.begin(), panel->renderedTargets_.end(), target) -
                         panel->renderedTargets_.begin();
      if (std::size_t(index) >= panel->languageButtons_.size()) return;
      QToolButton& button = *panel->languageButtons_[std::size_t(index)];
      if (button.window()->isVisible()) popUnder(std::move(menu), button);
    });
    return;
  }
  auto actions = std::make_shared<TranslationLanguageActions>(
      languageModel_, languageIntent_,
      [panel = QPointer(this), external = callbacks_.onTargetSelect](TranslationTarget chosen) {
        external(chosen);
        if (panel) panel->refreshLanguageHighlight();
      });
  actions->activate(target, false);
}

void DictationHUDPanel::targetLanguageMenu(TranslationTarget target,
                                           std::function<void(std::unique_ptr<QMenu>)> ready) {
  if (!languageModel_) {
    ready(nullptr);
    return;
  }
  const auto ticket = languageIntent_->begin();
  languageModel_->refresh([panel = QPointer(this), model = languageModel_, intent = languageIntent_, ticket, target,
                           ready = std::move(ready)] {
    if (!panel || !intent->isCurrent(ticket) || !model->agreesWithTheStore() ||
        !contains(model->store().translationStyleSettings().targets, target)) {
      ready(nullptr);
      return;
    }
    ready(TranslationLanguageMenu::makeSelectedRecovery(model, target, intent, panel));
  });
}

std::unique_ptr<QMenu> DictationHUDPanel::makeLanguageMenu() {
  languageIntent_->supersede();
  if (!languageModel_) return nullptr;
  if (activeNotice_) {
    auto recovery = TranslationLanguageMenu::makeRecovery(languageModel_, languageIntent_, *activeNotice_, this);
    if (!recovery->actions().isEmpty()) return recovery;
  }
  auto menu = std::make_unique<QMenu>(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu owns the actions object through its items' connections.
  auto actions = std::make_shared<TranslationLanguageActions>(languageModel_, languageIntent_,
                                                              [panel = QPointer(this)](TranslationTarget language) {
                                                                if (panel) panel->commitReadyLanguage(language);
                                                              });
  const TranslationLanguagesSnapshot& snapshot = languageModel_->snapshot();
  for (const TranslationTarget language : allTranslationTargets()) {
    const auto candidate = snapshot.candidates.find(language);
    if (contains(snapshot.languages, language) || candidate == snapshot.candidates.end()) continue;
    QAction* item = menu->addAction(qtext(flag(language) + " " + languageName(language) + " · " +
                                          translationLanguageStatus(candidate->second)));
    if (!candidate->second.unsupportedDirections.empty())
      item->setToolTip(qtext(translationLanguageUnsupported(candidate->second)));
    item->setEnabled(candidate->second.readiness.state != TranslationLanguageReadiness::State::downloading);
    connect(item, &QAction::triggered, menu.get(), [actions, language] { actions->activate(language, true); });
  }
  return menu;
}

void DictationHUDPanel::commitReadyLanguage(TranslationTarget language) {
  if (!languageModel_ || !contains(languageModel_->snapshot().languages, language)) return;
  const TranslationLanguageSummary* row = languageModel_->snapshot().row(language);
  if (row == nullptr || row->readiness.state != TranslationLanguageReadiness::State::ready) return;
  if (callbacks_.onTargetSelect) callbacks_.onTargetSelect(language);
  refreshLanguageHighlight();
}

void DictationHUDPanel::popUnder(std::unique_ptr<QMenu> menu, QWidget& button) {
  menu.release()->popup(button.mapToGlobal(QPoint(0, button.height() + 4)));
}

void DictationHUDPanel::bindTranslationLanguages(std::shared_ptr<TranslationLanguagesModel> model,
                                                 std::shared_ptr<LanguageSelectionIntent> intent) {
  if (intent) languageIntent_ = std::move(intent);
  languageModel_ = std::move(model);
  languageSnapshotToken_ = languageModel_->observe([panel = QPointer(this)] {
    if (!panel) return;
    panel->queue_.post([panel] {
      if (!panel || !panel->languageModel_) return;
      if (panel->renderedTargets_ != panel->languageModel_->snapshot().languages) panel->rebuildLanguageButtons();
      panel->refreshLanguageAvailability();
    });
  });
  rebuildLanguageButtons();
}

void DictationHUDPanel::showTranslationNotice(const TranslationLanguageNotice& notice, bool originalInserted,
                                              bool flashes, const std::optional<std::string>& insertionKey,
                                              std::function<bool()> isCurrent, std::function<void(bool)> shown) {
  if (!languageModel_) {
    finishTranslationNotice(nullptr, notice, originalInserted, flashes, insertionKey, isCurrent, shown);
    return;
  }
  languageModel_->inventory().languageSnapshot(
      {notice.direction.from, notice.direction.to}, languageModel_->store().translatorMode(),
      [panel = QPointer(this), notice, originalInserted, flashes, insertionKey, isCurrent = std::move(isCurrent),
       shown = std::move(shown)](TranslationLanguagesSnapshot snapshot) {
        if (!panel) {
          shown(false);
          return;
        }
        panel->finishTranslationNotice(&snapshot, notice, originalInserted, flashes, insertionKey, isCurrent, shown);
      });
}

void DictationHUDPanel::finishTranslationNotice(const TranslationLanguagesSnapshot* snapshot,
                                                const TranslationLanguageNotice& notice, bool originalInserted,
                                                bool flashes, const std::optional<std::string>& insertionKey,
                                                const std::function<bool()>& isCurrent,
                                                const std::function<void(bool)>& shown) {
  if (isCurrent && !isCurrent()) {
    shown(false);
    return;
  }
  const TranslationFailureMessage failure =
      translationFailureLookup(notice.reason, notice.direction, canDownload(snapshot, notice.direction),
                               notice.sourceIsSelected, originalInserted);
  const auto noticeText = translationNoticeText(failure, notice.direction, insertionKey);
  if (!noticeText) {
    shown(false);
    return;
  }
  if (flashes) show(status_.baseStatusKey, sessionMode_);
  activeNotice_ = failure;
  languageAddButton_->setText(failure.action == TranslationFailureMessage::Action::none ? "+" : "!");
  languageAddButton_->setToolTip(qtext(*noticeText));
  cancelFlash();
  presentPendingReveal();
  status_.messageKey = *noticeText;
  applyStatusText(*noticeText, qtext(*noticeText), std::nullopt);
  const double seconds = displaySeconds(kNoticeSeconds, *noticeText);
  flashTimer_ = queue_.after(std::chrono::milliseconds(std::llround(seconds * 1000)), [this, flashes] {
    flashTimer_.reset();
    if (status_.messageKey) {
      status_.messageKey.reset();
      applyDisplayedStatus();
    }
    if (flashes) hide();
  });
  shown(true);
}

void DictationHUDPanel::clearTranslationNotice() {
  activeNotice_.reset();
  if (languageAddButton_ == nullptr) return;
  languageAddButton_->setText("+");
  languageAddButton_->setToolTip(qtext(L("translation.languages.add")));
}

}  // namespace zandurex
