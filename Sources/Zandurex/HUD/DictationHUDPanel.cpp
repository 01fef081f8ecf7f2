#include "HUD/DictationHUDPanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "HUD/HUDButtons.h"
#include "HUD/HUDIndicatorSlot.h"
#include "HUD/HUDLevelIndicatorView.h"
#include "HUD/MarqueeLabel.h"
#include "concurrency/Clocks.h"
#include "desktop/FocusedWindowFrame.h"
#include "desktop/ReducedMotion.h"
#include "desktop/ScreenLayout.h"
#include "hud/HUDLimits.h"
#include "hud/HUDModeChoices.h"
#include "hud/HUDPlacement.h"
#include "hud/HUDRadarColor.h"
#include "hud/HUDSizing.h"
#include "hud/MarqueeRule.h"
#include "hud/PauseThreshold.h"
#include "localization/Localization.h"
#include "logging/SystemLog.h"
#include "translation/TranslationTargetText.h"

namespace zandurex {

namespace {

constexpr double kRowHeight = 36;
constexpr double kStatusSlotLimit = 120;
constexpr double kSmallestSlot = 24;
// Before the close button, which stands a little apart.
constexpr double kCloseSpacing = 16;
// Width of the zones at both ends that resize instead of moving the panel.
constexpr double kEdgeZone = 8;

QString text(std::string_view key) { return QString::fromStdString(L(key)); }

QWidget* separator(QWidget* parent) {
  auto* line = new QWidget(parent);
  line->setFixedSize(1, 16);
  line->setStyleSheet("background: rgba(255,255,255,64);");
  return line;
}

// Whole numbers, the fraction dropped, as the journal writes them.
std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }

std::string journalRect(const HUDRect& rect) {
  return whole(rect.x) + "," + whole(rect.y) + " " + whole(rect.width) + "×" + whole(rect.height);
}

const char* modeName(HUDPanelMode mode) { return mode == HUDPanelMode::secretary ? "secretary" : "dictation"; }

}  // namespace

DictationHUDPanel::DictationHUDPanel(HUDPanelMode mode, MainQueue& queue, HUDCallbacks callbacks)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      focusedWindowFrame(&zandurex::focusedWindowFrame),
      reducesMotion(&desktopReducesMotion),
      surfaceMayShow([] { return true; }),
      translationFailureLookup(&TranslationFailureMessage::lookup),
      mode_(mode),
      queue_(queue),
      callbacks_(std::move(callbacks)),
      sessionMode_(mode == HUDPanelMode::secretary ? HUDSessionMode::plain : HUDSessionMode::translated),
      reveal_(std::make_unique<HUDReveal>(
          queue, [this](const HUDReveal::Pending& pending, bool awaiting) { present(pending, awaiting); })) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  setObjectName("DictationHUDPanel");
  buildRow();
  prepareForSession(sessionMode_);
  addPulse();
  refreshPresetLabel();
  // Texts follow the interface language, also while the panel is hidden.
  languageObserver_ = Localization::observeDidChange([panel = QPointer(this)](const AppLanguage&) {
    if (panel) panel->queue_.post([panel] {
        if (panel) panel->updateLocalizedChrome();
      });
  });
}

DictationHUDPanel::~DictationHUDPanel() { cancelFlash(); }

void DictationHUDPanel::updateLocalizedChrome() {
  closeButton_->setAccessibleName(text("hud.stop"));
  closeButton_->setToolTip(text("hud.stopDictation"));
  indicatorSlot_->setToolTip(text("hud.loadingAccessibility"));
  indicatorSlot_->setAccessibleName(text("hud.loadingAccessibility"));
  applyDisplayedStatus();
  refreshPresetLabel();
  if (pauseLabel_ != nullptr) pauseLabel_->setText(text("hud.secretaryPause"));
  refreshPauseThreshold();
  refreshModeButton();
  for (std::size_t i = 0; i < renderedTargets_.size() && i < languageButtons_.size(); ++i) {
    languageButtons_[i]->setToolTip(QString::fromStdString(accessibilityLabel(renderedTargets_[i])));
    updateLanguageProgress(*languageButtons_[i], renderedTargets_[i]);
  }
  if (languageAddButton_ != nullptr) languageAddButton_->setToolTip(text("translation.languages.add"));
}

void DictationHUDPanel::buildRow() {
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(10, 0, 10, 0);
  // The gaps are spacer items of their own (rebuildVisibleControls).
  row_->setSpacing(0);
  // The panel sizes itself; a widened level must not hold it wide.
  row_->setSizeConstraint(QLayout::SetNoConstraint);
  indicatorSlot_ = new HUDIndicatorSlot(this);
  indicatorSlot_->setFixedSize(10, 10);
  indicatorSlot_->setToolTip(text("hud.loadingAccessibility"));
  indicatorSlot_->setAccessibleName(text("hud.loadingAccessibility"));
  modeButton_ = roundButton(this, 20);
  connect(modeButton_, &QToolButton::clicked, this, [this] {
    // The menu deletes itself once closed.
    if (auto menu = makeModeMenu()) menu.release()->popup(modeButton_->mapToGlobal(QPoint(0, modeButton_->height())));
  });
  statusLabel_ = new MarqueeLabel(this);
  levelBar_ = new HUDLevelIndicatorView(appearance_.levelStyle, this);
  countLabel_ = new QLabel("", this);
  countLabel_->setFixedWidth(24);
  countLabel_->setAlignment(Qt::AlignCenter);
  countLabel_->setStyleSheet("color: white; font-size: 12px;");
  buildPresetGroup();
  if (mode_ == HUDPanelMode::secretary) buildPauseControls();
  languageSeparator_ = separator(this);
  languageButtons_ = makeLanguageButtons();
  languageAddButton_ = roundButton(this, 20);
  languageAddButton_->setText("+");
  languageAddButton_->setStyleSheet("QToolButton { color: white; border: none; font-size: 16px; font-weight: 500; }");
  languageAddButton_->setToolTip(text("translation.languages.add"));
  connect(languageAddButton_, &QToolButton::clicked, this, [this] {
    if (auto menu = makeLanguageMenu()) popUnder(std::move(menu), *languageAddButton_);
  });
  closeButton_ = roundButton(this, 20);
  closeButton_->setIcon(QIcon(":/icons/hud-xmark.svg"));
  closeButton_->setAccessibleName(text("hud.stop"));
  closeButton_->setToolTip(text("hud.stopDictation"));
  connect(closeButton_, &QToolButton::clicked, this, [this] { callbacks_.onCancel(); });
}

void DictationHUDPanel::buildPresetGroup() {
  presetButton_ = roundButton(this, 20);
  presetButton_->setFixedSize(80, 20);
  presetButton_->setStyleSheet("QToolButton { color: rgba(255,255,255,190); border: none; font-size: 11px;"
                               " font-weight: 600; }");
  connect(presetButton_, &QToolButton::clicked, this, [this] {
    makePresetMenu([panel = QPointer(this)](std::unique_ptr<QMenu> menu) {
      // The menu deletes itself once closed.
      if (panel && menu)
        menu.release()->popup(panel->presetButton_->mapToGlobal(QPoint(0, panel->presetButton_->height())));
    });
  });
  presetGroupViews_ = {separator(this), presetButton_, separator(this)};
}

void DictationHUDPanel::fetchPresetChoices(std::function<void(std::vector<HUDPresetChoice>)> answer) {
  if (!callbacks_.presetChoices) {
    answer({});
    return;
  }
  callbacks_.presetChoices(std::move(answer));
}

void DictationHUDPanel::refreshPresetLabel() {
  if (!appearance_.showsTermPreset) return;
  const int revision = appearanceRevision_;
  fetchPresetChoices([panel = QPointer(this), revision](std::vector<HUDPresetChoice> choices) {
    if (!panel || panel->appearanceRevision_ != revision || !panel->appearance_.showsTermPreset) return;
    const bool general = panel->callbacks_.includesGeneralTerms ? panel->callbacks_.includesGeneralTerms() : true;
    const auto presetID = panel->callbacks_.currentPresetID ? panel->callbacks_.currentPresetID() : std::nullopt;
    const auto selected = HUDPresetLabel::selectedName(choices, presetID);
    const QString full = QString::fromStdString(HUDPresetLabel::fullName(selected, general, presetID));
    panel->fullPresetName_ = full;
    panel->compactPresetTitle_ = QString::fromStdString(HUDPresetLabel::make(selected, general, presetID));
    panel->presetButton_->setText(panel->expanded_ ? panel->fullPresetName_ : panel->compactPresetTitle_);
    panel->presetButton_->setToolTip(presetID || general ? QString::fromStdString(formatText(
                                                               L("hud.termPreset"), {full.toStdString()}))
                                                         : full);
    panel->presetButton_->setAccessibleName(full);
    if (panel->isVisible()) panel->setPanelSize();
  });
}

void DictationHUDPanel::makePresetMenu(std::function<void(std::unique_ptr<QMenu>)> ready) {
  fetchPresetChoices([panel = QPointer(this), ready = std::move(ready)](std::vector<HUDPresetChoice> choices) {
    if (!panel || choices.empty()) {
      ready(nullptr);
      return;
    }
    auto menu = std::make_unique<QMenu>(panel->presetButton_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::string& generalID = HUDPresetLabel::generalPresetID();
    const auto general = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.id == generalID; });
    QAction* generalItem = menu->addAction(QString::fromStdString(
        general != choices.end() ? general->name : L(HUDPresetLabel::generalPresetNameKey())));
    generalItem->setCheckable(true);
    generalItem->setChecked(panel->callbacks_.includesGeneralTerms ? panel->callbacks_.includesGeneralTerms() : true);
    QObject::connect(generalItem, &QAction::triggered, panel, [panel] {
      if (!panel->callbacks_.onGeneralToggle) return;
      panel->callbacks_.onGeneralToggle();
      panel->refreshPresetLabel();
    });
    menu->addSeparator();
    const auto current = panel->callbacks_.currentPresetID ? panel->callbacks_.currentPresetID() : std::nullopt;
    for (const HUDPresetChoice& choice : choices) {
      if (choice.id == generalID) continue;
      QAction* item = menu->addAction(QString::fromStdString(choice.name));
      item->setCheckable(true);
      item->setChecked(current == choice.id);
      QObject::connect(item, &QAction::triggered, panel, [panel, id = choice.id] {
        if (!panel->callbacks_.onPresetSelect) return;
        panel->callbacks_.onPresetSelect(id);
        panel->refreshPresetLabel();
      });
    }
    ready(std::move(menu));
  });
}

void DictationHUDPanel::buildPauseControls() {
  if (!callbacks_.onPauseThresholdChange) return;
  const HUDLimits& limits = HUDLimits::shared();
  pauseLabel_ = new QLabel(text("hud.secretaryPause"), this);
  pauseLabel_->setFixedWidth(42);
  pauseLabel_->setStyleSheet("color: rgba(255,255,255,190); font-size: 11px; font-weight: 600;");
  pauseSlider_ = new QSlider(Qt::Horizontal, this);
  pauseSlider_->setFocusPolicy(Qt::NoFocus);
  pauseSlider_->setFixedSize(130, 20);
  // The slider counts steps, so every position is on the grid.
  pauseSlider_->setRange(int(std::lround(limits.minimumPauseSeconds / limits.pauseStepSeconds)),
                         int(std::lround(limits.maximumPauseSeconds / limits.pauseStepSeconds)));
  const double start =
      callbacks_.currentPauseThreshold ? callbacks_.currentPauseThreshold() : limits.minimumPauseSeconds;
  pauseSlider_->setValue(int(std::lround(snappedPauseThreshold(start) / limits.pauseStepSeconds)));
  pauseValueLabel_ = new QLabel(formattedPauseValue(start), this);
  pauseValueLabel_->setFixedWidth(40);
  pauseValueLabel_->setStyleSheet("color: rgba(255,255,255,190); font-size: 11px;");
  connect(pauseSlider_, &QSlider::valueChanged, this, [this](int steps) { onPauseMoved(steps); });
}

void DictationHUDPanel::onPauseMoved(int steps) {
  const double seconds = snappedPauseThreshold(steps * HUDLimits::shared().pauseStepSeconds);
  if (!appearance_.showsSecretaryPauseControl) return;
  pauseValueLabel_->setText(formattedPauseValue(seconds));
  callbacks_.onPauseThresholdChange(seconds);
}

void DictationHUDPanel::refreshPauseThreshold() {
  if (pauseSlider_ == nullptr || !callbacks_.currentPauseThreshold) return;
  const double seconds = callbacks_.currentPauseThreshold();
  // Not a move of the user's: nothing is reported.
  const QSignalBlocker quiet(pauseSlider_);
  pauseSlider_->setValue(int(std::lround(snappedPauseThreshold(seconds) / HUDLimits::shared().pauseStepSeconds)));
  pauseValueLabel_->setText(formattedPauseValue(seconds));
}

QString DictationHUDPanel::formattedPauseValue(double seconds) {
  // The number style of the interface language, not of the system.
  const QLocale locale(QString::fromUtf8(Localization::shared()->language().rawValue().data(),
                                         qsizetype(Localization::shared()->language().rawValue().size())));
  return locale.toString(seconds, 'f', 1) + " " + text("settings.dictation.secondsUnit");
}

HUDRowState DictationHUDPanel::rowState() const {
  HUDRowState state;
  state.mode = mode_;
  state.sessionMode = sessionMode_;
  state.appearance = appearance_;
  state.spinnerVisible = indicatorSlot_->spinnerVisible();
  state.pauseSliderExists = pauseSlider_ != nullptr;
  state.currentStatusKey = currentStatusKey_;
  state.hasMessage = status_.messageKey.has_value();
  state.hasDownloadStatus = status_.downloadStatusKey.has_value();
  return state;
}

std::vector<HUDControlGroup> DictationHUDPanel::visibleControlGroups() const {
  return zandurex::visibleControlGroups(rowState());
}

std::vector<QWidget*> DictationHUDPanel::controlViews(HUDControlGroup group) const {
  switch (group) {
    case HUDControlGroup::indicator:
      return {indicatorSlot_};
    case HUDControlGroup::mode:
      return {modeButton_};
    case HUDControlGroup::status:
      return {statusLabel_};
    case HUDControlGroup::level:
      return {levelBar_};
    case HUDControlGroup::count:
      return {countLabel_};
    case HUDControlGroup::terms:
      return presetGroupViews_;
    case HUDControlGroup::pause:
      if (pauseSlider_ == nullptr) return {};
      return {pauseLabel_, pauseSlider_, pauseValueLabel_};
    case HUDControlGroup::styles:
      return {};
    case HUDControlGroup::languages: {
      std::vector<QWidget*> views{languageSeparator_};
      views.insert(views.end(), languageButtons_.begin(), languageButtons_.end());
      views.push_back(languageAddButton_);
      return views;
    }
    case HUDControlGroup::close:
      return {closeButton_};
  }
  return {};
}

double DictationHUDPanel::languageSlotWidth() const {
  const HUDSizing::Controls without{visibleControlGroups(), appearance_, int(languageButtons_.size())};
  return HUDSizing::languageControlWidth(HUDSizing::availableWidth(visibleFrame()),
                                         HUDSizing::measuredControlWidth(without, false),
                                         int(renderedTargets_.size()));
}

double DictationHUDPanel::languageSlotSpacing() const {
  const HUDSizing::Controls without{visibleControlGroups(), appearance_, int(languageButtons_.size())};
  return HUDSizing::languageSpacing(HUDSizing::availableWidth(visibleFrame()),
                                    HUDSizing::measuredControlWidth(without, false),
                                    int(languageButtons_.size()) + 1, languageSlotWidth());
}

void DictationHUDPanel::rebuildVisibleControls() {
  while (QLayoutItem* item = row_->takeAt(0)) {
    if (QWidget* widget = item->widget()) widget->hide();
    delete item;
  }
  const auto groups = visibleControlGroups();
  arrangedGroups_ = groups;
  indicatorSlot_->setFixedWidth(usesSymmetricLevelControls(groups) ? 20 : 10);
  // The row is rebuilt with the spacing after each view worked out anew,
  // so no view keeps the spacing of its former place.
  std::vector<std::pair<QWidget*, double>> views;
  const bool spacesClose = groups.size() >= 2 && !usesSymmetricLevelControls(groups);
  const double languageSpacing = languageSlotSpacing();
  for (const HUDControlGroup group : groups) {
    if (group == HUDControlGroup::close && spacesClose && !views.empty()) views.back().second = kCloseSpacing;
    for (QWidget* view : controlViews(group)) {
      const bool languageButton =
          std::find(languageButtons_.begin(), languageButtons_.end(), view) != languageButtons_.end();
      views.emplace_back(view, languageButton ? languageSpacing : HUDSizing::kRowSpacing);
    }
  }
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Room the user gave the panel beyond its natural width and the level
    // does not take stands before the close button.
    if (views[i].first == closeButton_) row_->addStretch(1);
    row_->addWidget(views[i].first, 0, Qt::AlignVCenter);
    views[i].first->show();
    if (i + 1 < views.size()) row_->addSpacing(int(std::lround(views[i].second)));
  }
  if (std::none_of(views.begin(), views.end(), [this](const auto& view) { return view.first == closeButton_; }))
    row_->addStretch(1);
  update();
}

void DictationHUDPanel::prepareForSession(HUDSessionMode mode) {
  // A session in another mode starts at the automatic width.
  if (lastSessionMode_ && *lastSessionMode_ != mode) pendingWidth_ = 0;
  sessionMode_ = mode;
  if (isVisible()) lastSessionMode_ = mode;
  rebuildVisibleControls();
  const int slot = int(std::lround(languageSlotWidth()));
  languageAddButton_->setFixedSize(slot, 20);
  for (QToolButton* button : languageButtons_) button->setFixedSize(slot, 20);
  if (mode == HUDSessionMode::translated) refreshLanguageHighlight();
  refreshModeButton();
}

void DictationHUDPanel::refreshModeButton() {
  const QString label = text(HUDModeChoices::labelKey(sessionMode_, mode_));
  modeButton_->setIcon(QIcon(QString(":/icons/hud-%1.svg").arg(HUDModeChoices::symbol(sessionMode_).c_str())));
  modeButton_->setToolTip(label);
  modeButton_->setAccessibleName(label);
}

std::unique_ptr<QMenu> DictationHUDPanel::makeModeMenu() {
  if (!callbacks_.onSessionModeSelect) return nullptr;
  const auto choices = HUDModeChoices::menu(sessionMode_);
  if (choices.empty()) return nullptr;
  auto menu = std::make_unique<QMenu>(modeButton_);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const HUDSessionMode choice : choices) {
    QAction* item = menu->addAction(QIcon(QString(":/icons/hud-%1.svg").arg(HUDModeChoices::symbol(choice).c_str())),
                                    text(HUDModeChoices::labelKey(choice, mode_)));
    connect(item, &QAction::triggered, this, [this, choice] { callbacks_.onSessionModeSelect(choice); });
  }
  return menu;
}

std::string DictationHUDPanel::displayedStatusKey() const { return status_.displayedKey(reveal_->awaitsSound()); }

void DictationHUDPanel::applyStatus(const std::string& key, std::optional<StatusIndicator> indicator) {
  if (key.starts_with("hud.listening") && !status_.messageKey) clearTranslationNotice();
  applyStatusText(key, QString::fromStdString(status_.displayText(key)), indicator);
}

void DictationHUDPanel::applyDisplayedStatus(std::optional<StatusIndicator> indicator) {
  applyStatus(displayedStatusKey(), indicator);
}

void DictationHUDPanel::applyStatusText(const std::string& key, const QString& shown,
                                        std::optional<StatusIndicator> indicator) {
  hydrated_ = true;
  if (indicator) indicatorSlot_->showSpinner(*indicator == StatusIndicator::spinner);
  // The dot a flash hid comes back with the next status that asks for it.
  if (indicator == StatusIndicator::dot) indicatorSlot_->setDotVisible(true);
  currentStatusKey_ = key;
  shownText_ = shown;
  if (visibleControlGroups() != arrangedGroups_) rebuildVisibleControls();
  if (isVisible()) {
    setPanelSize();
  } else {
    fitStatusSlot(HUDSizing::availableWidth(visibleFrame()));
  }
}

void DictationHUDPanel::showMessage(const std::string& key) {
  presentPendingReveal();
  status_.messageKey = key;
  applyDisplayedStatus();
}

void DictationHUDPanel::showRawMessage(const std::string& text) {
  presentPendingReveal();
  status_.messageKey = text;
  applyStatusText(text, QString::fromStdString(text), std::nullopt);
}

void DictationHUDPanel::clearMessage() {
  if (!status_.messageKey) return;
  status_.messageKey.reset();
  applyDisplayedStatus();
}

void DictationHUDPanel::showTemporaryMessage(const std::string& key, double seconds) {
  cancelFlash();
  const double shownFor = displaySeconds(seconds, key);
  showMessage(key);
  startTimedMessage(shownFor);
}

void DictationHUDPanel::showTemporaryRawMessage(const std::string& text, double seconds) {
  cancelFlash();
  const double shownFor = displaySeconds(seconds, text);
  showRawMessage(text);
  startTimedMessage(shownFor);
}

void DictationHUDPanel::startTimedMessage(double seconds) {
  flashTimer_ = queue_.after(std::chrono::milliseconds(std::llround(seconds * 1000)), [this] {
    flashTimer_.reset();
    clearMessage();
  });
}

void DictationHUDPanel::cancelFlash() {
  if (flashTimer_) queue_.cancel(*flashTimer_);
  flashTimer_.reset();
}

void DictationHUDPanel::flash(const std::string& key, double seconds) {
  cancelFlash();
  const double shownFor = displaySeconds(seconds, key);
  show(key, std::nullopt);
  indicatorSlot_->stopPulse();
  indicatorSlot_->setDotVisible(false);
  flashTimer_ = queue_.after(std::chrono::milliseconds(std::llround(shownFor * 1000)), [this] {
    flashTimer_.reset();
    indicatorSlot_->setDotVisible(true);
    hide();
  });
}

double DictationHUDPanel::displaySeconds(double base, const std::string& key) const {
  const QString shown = QString::fromStdString(status_.displayText(key));
  const double available = HUDSizing::availableWidth(visibleFrame());
  // With the text shown its slot is what the other controls leave, the
  // status reserve included; without it, the slot the text would get.
  const double slot = slotWidthFor(shown, available) + (showsStatusText(rowState()) ? statusReserve() : 0);
  return MarqueeRule::displaySeconds(base, singleLineTextWidth(shown), slot, reducesMotion && reducesMotion());
}

void DictationHUDPanel::showDownloading(const std::string& resourceID, bool isLocalModel) {
  presentPendingReveal();
  status_.downloadStatusKey = HUDStatus::downloadingKey(resourceID, isLocalModel);
  applyDisplayedStatus(StatusIndicator::spinner);
}

void DictationHUDPanel::endDownloading() {
  if (!status_.downloadStatusKey) return;
  status_.downloadStatusKey.reset();
  if (status_.micWaitDevice) {
    applyDisplayedStatus(StatusIndicator::spinner);
    return;
  }
  const bool awaits = reveal_->awaitsSound();
  applyDisplayedStatus(awaits ? StatusIndicator::spinner : StatusIndicator::dot);
  if (!awaits && status_.baseStatusKey != "hud.recognizing") addPulse();
}

void DictationHUDPanel::showMicrophoneWait(const std::string& deviceName) {
  status_.micWaitDevice = deviceName;
  // The status shows once the pending panel is presented.
  if (reveal_->pending()) return;
  applyDisplayedStatus(StatusIndicator::spinner);
  indicatorSlot_->stopPulse();
}

void DictationHUDPanel::endMicrophoneWait() {
  if (!status_.micWaitDevice && !reveal_->awaitsSound()) return;
  status_.micWaitDevice.reset();
  reveal_->setAwaitsSound(false);
  const bool downloading = status_.downloadStatusKey.has_value();
  applyDisplayedStatus(downloading ? StatusIndicator::spinner : StatusIndicator::dot);
  if (!downloading && status_.baseStatusKey != "hud.recognizing") addPulse();
}

void DictationHUDPanel::showFinishing() {
  presentPendingReveal();
  status_.baseStatusKey = "hud.recognizing";
  status_.micWaitDevice.reset();
  reveal_->setAwaitsSound(false);
  applyDisplayedStatus();
  indicatorSlot_->stopPulse();
}

void DictationHUDPanel::setListeningKey(const std::string& key) {
  reveal_->renamePending(key);
  status_.baseStatusKey = key;
  if (isVisible()) applyDisplayedStatus();
}

void DictationHUDPanel::setInsertedCount(int count) { countLabel_->setText(QString::number(count)); }

void DictationHUDPanel::addPulse() {
  if (!appearance_.showsRecordingDot || (reducesMotion && reducesMotion())) return;
  indicatorSlot_->startPulse();
}

void DictationHUDPanel::applyAppearance(const HUDAppearance& appearance) {
  levelBar_->setReducesMotion(reducesMotion && reducesMotion());
  const bool wasHydrated = hydrated_;
  hydrated_ = true;
  if (appearance == appearance_) return;
  // Until the panel showed anything, the saved width stands whatever the
  // first appearance changes; later only a change of colours keeps it.
  if (wasHydrated && differsBeyondColours(appearance_, appearance)) pendingWidth_ = 0;
  appearance_ = appearance;
  ++appearanceRevision_;
  if (!appearance.showsLevel) levelBar_->stopAnimations();
  levelBar_->setStyle(appearance.levelStyle);
  levelBar_->setSizeScale(appearance.scale);
  const HUDRGB radar = HUDRadarColor::colour(appearance.radarColor);
  levelBar_->setRadarColor(QColor::fromRgbF(float(radar.red), float(radar.green), float(radar.blue)));
  levelBar_->setGlow(appearance.radarGlow);
  levelBar_->setPitchColorEnabled(appearance.pitchColor);
  levelBar_->setFixedSize(levelBar_->sizeHint());
  row_->setContentsMargins(int(std::lround(10 * appearance.scale)), 0, int(std::lround(10 * appearance.scale)), 0);
  if (!appearance.showsRecordingDot) indicatorSlot_->stopPulse();
  prepareForSession(sessionMode_);
  applyDisplayedStatus();
}

void DictationHUDPanel::applySessionMode(HUDSessionMode mode, std::optional<std::string> listeningKey) {
  prepareForSession(mode);
  status_.baseStatusKey = listeningKey ? *listeningKey : HUDModeChoices::listeningKey(mode);
  status_.messageKey.reset();
  // A panel still waiting for the microphone comes up in the new mode, not
  // in the one the session started with.
  reveal_->retarget({status_.baseStatusKey, mode});
  if (mode == HUDSessionMode::translated && callbacks_.currentTarget && callbacks_.isTargetReady &&
      !callbacks_.isTargetReady(callbacks_.currentTarget())) {
    presentPendingReveal();
    status_.messageKey = "hud.targetLanguageNotReady";
  }
  applyDisplayedStatus();
}

double DictationHUDPanel::singleLineTextWidth(const QString& shown) const {
  const QFontMetricsF metrics(statusLabel_->font());
  return std::ceil(metrics.horizontalAdvance(QString::fromStdString(MarqueeRule::singleLine(shown.toStdString()))));
}

double DictationHUDPanel::slotWidthFor(const QString& shown, double available) const {
  const double room = available - HUDSizing::measuredControlWidth(controls(), true);
  if (reducesMotion && reducesMotion()) {
    // Wrapped: as wide as the widest line, up to the room there is.
    const QFontMetricsF metrics(statusLabel_->font());
    double widest = 0;
    for (const QString& line : shown.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::ceil(std::min(std::max(room, kSmallestSlot), widest));
  }
  const double oneLine = singleLineTextWidth(shown);
  return room >= kSmallestSlot ? std::min({room, oneLine, kStatusSlotLimit}) : std::min(oneLine, kSmallestSlot);
}

double DictationHUDPanel::statusReserve() const {
  return HUDSizing::originalStatusReserve(appearance_, mode_, sessionMode_);
}

HUDSizing::Controls DictationHUDPanel::controls() const {
  return {visibleControlGroups(), appearance_, int(languageButtons_.size()), true, languageSlotWidth(),
          languageSlotSpacing()};
}

double DictationHUDPanel::fitStatusSlot(double available) {
  const bool showsText = showsStatusText(rowState());
  const QString label = showsText ? shownText_ : QString();
  statusSlot_ = slotWidthFor(label, available);
  statusLabel_->present(label, statusSlot_, reducesMotion && reducesMotion());
  statusLabel_->setFixedSize(statusLabel_->sizeHint());
  statusLabel_->setToolTip(label);
  const double controlsWidth = HUDSizing::measuredControlWidth(controls(), true);
  return HUDSizing::naturalWidth(controlsWidth, showsText ? std::optional(statusSlot_) : std::nullopt, appearance_,
                                 mode_, sessionMode_);
}

std::optional<double> DictationHUDPanel::preferredWidth() const {
  if (pendingWidth_) return pendingWidth_;
  const auto saved = callbacks_.savedHUDFrame();
  return saved ? std::optional(saved->width) : std::nullopt;
}

int DictationHUDPanel::panelHeight() const {
  // A wrapped status makes the row taller by its extra lines.
  const double oneLine = std::ceil(QFontMetricsF(statusLabel_->font()).height());
  return int(kRowHeight * appearance_.scale + std::max(statusLabel_->sizeHint().height() - oneLine, 0.0));
}

void DictationHUDPanel::updateExpandedControls(double natural, double panelWidth) {
  const auto groups = visibleControlGroups();
  const int levelWidth = levelBar_->sizeHint().width();
  levelBar_->setFixedWidth(levelWidth);
  expanded_ = natural + 2 < panelWidth;
  // Expanded, the language buttons need no separator.
  if (arrangedHas(HUDControlGroup::languages)) languageSeparator_->setVisible(!expanded_);
  const bool reduces = reducesMotion && reducesMotion();
  const QString label = showsStatusText(rowState()) ? shownText_ : QString();
  if (usesSymmetricLevelControls(groups)) {
    // The level alone between dot and close takes all the extra room.
    if (expanded_) levelBar_->setFixedWidth(int(std::lround(panelWidth - natural + levelWidth)));
    return;
  }
  // The preset button names the whole preset when there is room for it.
  double presetWidth = 80;
  if (appearance_.showsTermPreset) {
    presetButton_->setText(expanded_ ? fullPresetName_ : compactPresetTitle_);
    if (expanded_) {
      presetWidth = std::max(std::ceil(presetButton_->fontMetrics().horizontalAdvance(fullPresetName_) + 8.0), 80.0);
    }
    presetButton_->setFixedWidth(int(presetWidth));
  }
  if (!expanded_) return;
  const double controlsWidth = HUDSizing::measuredControlWidth(controls(), true);
  const double reserve = statusReserve();
  const double base = std::max(natural - controlsWidth - (reserve >= 0 ? reserve : 0), 0.0);
  const double free = std::max(panelWidth - controlsWidth - (presetWidth - 80), 0.0);
  const double statusWidth = label.isEmpty() ? 0 : std::min(std::max(base, singleLineTextWidth(label)), free);
  const double rest = std::max(free - statusWidth, 0.0);
  if (appearance_.showsLevel) levelBar_->setFixedWidth(int(std::lround(levelWidth + rest)));
  if (!label.isEmpty()) {
    statusSlot_ = statusWidth;
    statusLabel_->present(label, statusSlot_, reduces);
    statusLabel_->setFixedSize(statusLabel_->sizeHint());
  }
}

bool DictationHUDPanel::arrangedHas(HUDControlGroup group) const {
  return std::find(arrangedGroups_.begin(), arrangedGroups_.end(), group) != arrangedGroups_.end();
}

void DictationHUDPanel::setPanelSize() {
  const HUDRect visible = visibleFrame();
  const double natural = std::ceil(fitStatusSlot(HUDSizing::availableWidth(visible)));
  if (edgeDrag_) {
    updateExpandedControls(natural, width());
    resize(width(), panelHeight());
    return;
  }
  const double width = std::ceil(HUDSizing::effectivePanelWidth(natural, preferredWidth(), visible));
  updateExpandedControls(natural, width);
  const int height = panelHeight();
  // Around the centre, the bottom edge kept, inside the visible frame.
  const double left = std::clamp(geometry().center().x() + 0.5 - width / 2, visible.x,
                                 std::max(visible.x, visible.maxX() - width));
  const double top = std::clamp(double(geometry().bottom() + 1 - height), visible.y,
                                std::max(visible.y, visible.maxY() - height));
  setGeometry(int(std::lround(left)), int(std::lround(top)), int(width), height);
}

void DictationHUDPanel::show(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode) {
  cancelFlash();
  reveal_->clear();
  if (sessionMode) prepareForSession(*sessionMode);
  const ScreenLayout layout;
  const auto focused = focusedWindowFrame ? focusedWindowFrame() : std::nullopt;
  const auto focusedBottomLeft = focused ? std::optional(layout.fromDesktop(*focused)) : std::nullopt;
  const auto index = HUDPlacement::screenIndex(HUDPlacement::decidingPoint(focusedBottomLeft, layout.pointer()),
                                               layout.screens(), layout.mainIndex());
  if (!index) {
    SystemLog::write("hud", LogLevel::warning, "панель: ни одного экрана — показывать негде");
    return;
  }
  const HUDScreen& screen = layout.screens()[*index];
  status_.baseStatusKey = listeningKey;
  lastSessionMode_ = sessionMode_;
  status_.clearOverrides();
  const bool reduces = reducesMotion && reducesMotion();
  levelBar_->setReducesMotion(reduces);
  indicatorSlot_->setReducesMotion(reduces);
  applyStatus(listeningKey, StatusIndicator::dot);

  const auto saved = callbacks_.savedHUDFrame();
  const double natural = std::ceil(fitStatusSlot(HUDSizing::availableWidth(screen.visible)));
  const double width = std::ceil(HUDSizing::effectivePanelWidth(natural, preferredWidth(), screen.visible));
  updateExpandedControls(natural, width);
  const int height = panelHeight();
  const auto savedRect = saved ? std::optional(HUDRect{saved->x, saved->y, saved->width, saved->height}) : std::nullopt;
  const HUDPoint origin = HUDPlacement::origin(savedRect, screen.visible, width, height);
  const HUDRect frame = layout.toDesktop({origin.x, origin.y, width, double(height)});
  setGeometry(int(std::lround(frame.x)), int(std::lround(frame.y)), int(width), height);

  countLabel_->setText("0");
  levelGate_.reset();
  updateLevel(0, {}, std::nullopt, Clocks::monotonicSeconds());
  addPulse();
  refreshPresetLabel();
  refreshPauseThreshold();
  refreshLanguageHighlight();
  refreshLanguageAvailability();
  if (sessionMode_ == HUDSessionMode::translated && callbacks_.currentTarget && callbacks_.isTargetReady &&
      !callbacks_.isTargetReady(callbacks_.currentTarget())) {
    status_.messageKey = "hud.targetLanguageNotReady";
    applyDisplayedStatus();
  }
  if (surfaceMayShow && !surfaceMayShow()) return;
  QWidget::show();
  raise();
  const std::string reason = focused ? "окно цели " + journalRect(*focusedBottomLeft) : std::string("мышь");
  const std::string savedOrigin = saved ? whole(saved->x) + "," + whole(saved->y) : std::string("нет");
  SystemLog::write("hud", LogLevel::info,
                   std::string("панель (") + modeName(mode_) + "): показана в x=" + whole(origin.x) +
                       " y=" + whole(origin.y) + " " + whole(width) + "×" + whole(height) + ", экран " +
                       journalRect(screen.frame) + ", экран выбран по: " + reason +
                       ", место из настроек=" + savedOrigin + ", окно №" + std::to_string(winId()));
}

void DictationHUDPanel::hide() {
  levelBar_->stopAnimations();
  levelBar_->setSpeechActive(true);
  reveal_->clear();
  status_.clearOverrides();
  QWidget::hide();
  SystemLog::write("hud", LogLevel::info, std::string("панель (") + modeName(mode_) + "): убрана");
}

void DictationHUDPanel::showWhenListening(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode,
                                          std::chrono::milliseconds patience) {
  reveal_->clear();
  cancelFlash();
  if (isVisible()) {
    indicatorSlot_->setDotVisible(true);
    QWidget::hide();
  }
  status_.clearOverrides();
  reveal_->showWhenListening({listeningKey, sessionMode}, patience);
}

void DictationHUDPanel::present(const HUDReveal::Pending& pending, bool awaitingSound) {
  // show clears the overrides; a download, and while preparing the
  // microphone wait, outlive the reveal.
  const auto download = status_.downloadStatusKey;
  const auto microphone = status_.micWaitDevice;
  show(pending.listeningKey, pending.sessionMode);
  status_.downloadStatusKey = download;
  if (awaitingSound) {
    status_.micWaitDevice = microphone;
    reveal_->setAwaitsSound(true);
  }
  if (awaitingSound || download) applyDisplayedStatus(StatusIndicator::spinner);
  if (awaitingSound) indicatorSlot_->stopPulse();
}

void DictationHUDPanel::markListening() {
  if (reveal_->markListening()) return;
  endMicrophoneWait();
}


void DictationHUDPanel::updateLevel(double level, const std::vector<double>& bands, std::optional<double> pitch,
                                    double instant) {
  const bool reduces = reducesMotion && reducesMotion();
  levelBar_->setReducesMotion(reduces);
  if (!appearance_.showsLevel) {
    levelGate_.reset();
    return;
  }
  if (!levelGate_.admits(instant)) return;
  if (!bands.empty()) levelBar_->setBands(bands);
  const auto hue = appearance_.pitchColor ? pitchHue(pitch) : std::nullopt;
  levelBar_->setPitchTint(hue ? std::optional(QColor::fromHsvF(float(*hue), 0.75f, 1.0f)) : std::nullopt);
  levelBar_->setLevel(level);
}

void DictationHUDPanel::setSpeechActive(bool active) { levelBar_->setSpeechActive(active); }

void DictationHUDPanel::paintEvent(QPaintEvent*) {
  if (floatsLevel(visibleControlGroups(), appearance_.levelStyle)) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 191));
  const double radius = std::min(std::min(width(), height()) * 0.5, appearance_.scale * kRowHeight * 0.5);
  painter.drawRoundedRect(rect(), radius, radius);
}

std::optional<HUDSizing::Edge> DictationHUDPanel::edgeAt(double x) const {
  if (x < kEdgeZone) return HUDSizing::Edge::left;
  if (x >= width() - kEdgeZone) return HUDSizing::Edge::right;
  return std::nullopt;
}

HUDRect DictationHUDPanel::visibleFrame() const {
  const QRect available = screen() != nullptr ? screen()->availableGeometry() : QRect();
  return {double(available.x()), double(available.y()), double(available.width()), double(available.height())};
}

void DictationHUDPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto edge = edgeAt(event->position().x());
  if (!edge) {
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    return;
  }
  edgeDrag_ = EdgeDragStart{*edge, geometry(), event->globalPosition().x()};
  if (!pendingWidth_) {
    const auto saved = callbacks_.savedHUDFrame();
    pendingWidth_ = saved ? saved->width : 0;
  }
}

void DictationHUDPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !edgeAt(event->position().x())) return;
  // Back to the automatic width around the centre, and remember that.
  edgeDrag_.reset();
  pendingWidth_ = 0;
  const double natural = std::ceil(fitStatusSlot(HUDSizing::availableWidth(visibleFrame())));
  updateExpandedControls(natural, natural);
  const int centre = geometry().center().x();
  setGeometry(int(std::lround(centre - natural / 2)), y(), int(natural), height());
  saveFrame();
  pendingWidth_.reset();
}

void DictationHUDPanel::mouseMoveEvent(QMouseEvent* event) {
  setCursor(edgeAt(event->position().x()) || edgeDrag_ ? Qt::SizeHorCursor : Qt::ArrowCursor);
  if (dragOffset_) move(event->globalPosition().toPoint() - *dragOffset_);
  if (!edgeDrag_) return;
  const QRect start = edgeDrag_->frame;
  const HUDRect visible = visibleFrame();
  const double natural = std::ceil(fitStatusSlot(HUDSizing::availableWidth(visible)));
  // Only x matters here, which both coordinate systems share.
  const auto dragged =
      HUDSizing::draggedEdge(edgeDrag_->edge, {double(start.x()), 0, double(start.width()), double(start.height())},
                             visible, event->globalPosition().x() - edgeDrag_->pointerX, natural);
  pendingWidth_ = dragged.width;
  updateExpandedControls(natural, std::lround(dragged.width));
  setGeometry(int(std::lround(dragged.x)), y(), int(std::lround(dragged.width)), height());
}

void DictationHUDPanel::mouseReleaseEvent(QMouseEvent*) {
  if (dragOffset_) {
    dragOffset_.reset();
    saveFrame();
  }
  if (edgeDrag_) {
    edgeDrag_.reset();
    saveFrame();
    // The saved frame holds the width now.
    pendingWidth_.reset();
  }
}

void DictationHUDPanel::saveFrame() {
  const ScreenLayout layout;
  const HUDRect frame = layout.fromDesktop({double(x()), double(y()), double(width()), double(height())});
  const auto saved = callbacks_.savedHUDFrame();
  const double savedWidth = pendingWidth_ ? *pendingWidth_ : saved ? saved->width : 0;
  callbacks_.onHUDFrameChange(SubtitleFrame{frame.x, frame.y, savedWidth, frame.height});
}

}  // namespace zandurex
