#include "HUD/DictationHUDPanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "HUD/HUDIndicatorSlot.h"
#include "HUD/HUDLevelIndicatorView.h"
#include "HUD/MarqueeLabel.h"
#include "concurrency/Clocks.h"
#include "desktop/FocusedWindowFrame.h"
#include "desktop/ReducedMotion.h"
#include "desktop/ScreenLayout.h"
#include "hud/HUDLimits.h"
#include "hud/HUDPlacement.h"
#include "hud/HUDRadarColor.h"
#include "hud/HUDSizing.h"
#include "hud/MarqueeRule.h"
#include "hud/PauseThreshold.h"
#include "localization/Localization.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

constexpr double kRowHeight = 36;
constexpr double kStatusSlotLimit = 120;
constexpr double kSmallestSlot = 24;
// Width of the zones at both ends that resize instead of moving the panel.
constexpr double kEdgeZone = 8;

QString text(std::string_view key) { return QString::fromStdString(L(key)); }

// "EN", "ZHS": the code's language in capitals, a script's first letter.
QString shortLabel(TranslationTarget target) {
  const QString code = QString::fromUtf8(zandurex::code(target).data(), qsizetype(zandurex::code(target).size()));
  const QStringList parts = code.split('-');
  return parts.size() > 1 ? parts[0].toUpper() + parts[1].left(1) : code.toUpper();
}

QToolButton* roundButton(QWidget* parent, int size) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(size, size);
  button->setStyleSheet("QToolButton { color: rgba(255,255,255,190); border: none; font-weight: 600; }");
  return button;
}

std::string modeLabelKey(HUDSessionMode mode) {
  switch (mode) {
    case HUDSessionMode::plain:
      return "menu.plainDictation";
    case HUDSessionMode::translated:
      return "menu.translatedDictation";
    case HUDSessionMode::prompt:
      return "menu.promptDictation";
  }
  return "menu.plainDictation";
}

// Whole numbers, the fraction dropped, as the journal writes them.
std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }

std::string journalRect(const HUDRect& rect) {
  return whole(rect.x) + "," + whole(rect.y) + " " + whole(rect.width) + "×" + whole(rect.height);
}

QString secondsText(double seconds) {
  return QLocale().toString(seconds, 'f', 1) + " " + text("settings.dictation.secondsUnit");
}

const char* modeName(HUDPanelMode mode) { return mode == HUDPanelMode::secretary ? "secretary" : "dictation"; }

}  // namespace

DictationHUDPanel::DictationHUDPanel(HUDPanelMode mode, MainQueue& queue, HUDCallbacks callbacks)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      focusedWindowFrame(&zandurex::focusedWindowFrame),
      reducesMotion(&desktopReducesMotion),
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
  rebuildVisibleControls();
  indicatorSlot_->startPulse();
}

DictationHUDPanel::~DictationHUDPanel() = default;

void DictationHUDPanel::buildRow() {
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(10, 0, 10, 0);
  row_->setSpacing(int(HUDSizing::kRowSpacing));
  indicatorSlot_ = new HUDIndicatorSlot(this);
  indicatorSlot_->setFixedSize(10, 10);
  modeButton_ = roundButton(this, 20);
  if (callbacks_.onSessionModeSelect) {
    auto* menu = new QMenu(modeButton_);
    for (const HUDSessionMode choice : {HUDSessionMode::plain, HUDSessionMode::translated, HUDSessionMode::prompt}) {
      menu->addAction(text(modeLabelKey(choice)), this, [this, choice] { callbacks_.onSessionModeSelect(choice); });
    }
    modeButton_->setMenu(menu);
    modeButton_->setPopupMode(QToolButton::InstantPopup);
  }
  statusLabel_ = new MarqueeLabel(this);
  levelBar_ = new HUDLevelIndicatorView(appearance_.levelStyle, this);
  countLabel_ = new QLabel("", this);
  countLabel_->setFixedWidth(24);
  countLabel_->setAlignment(Qt::AlignCenter);
  countLabel_->setStyleSheet("color: white; font-size: 12px;");
  if (mode_ == HUDPanelMode::secretary) buildPauseControls();
  languageSeparator_ = new QWidget(this);
  languageSeparator_->setFixedSize(1, 16);
  languageSeparator_->setStyleSheet("background: rgba(255,255,255,64);");
  rebuildLanguageButtons();
  closeButton_ = roundButton(this, 20);
  closeButton_->setIcon(QIcon(":/icons/hud-xmark.svg"));
  closeButton_->setAccessibleName(text("hud.stop"));
  closeButton_->setToolTip(text("hud.stopDictation"));
  connect(closeButton_, &QToolButton::clicked, this, [this] { callbacks_.onCancel(); });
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
  pauseValueLabel_ = new QLabel(secondsText(start), this);
  pauseValueLabel_->setFixedWidth(40);
  pauseValueLabel_->setStyleSheet("color: rgba(255,255,255,190); font-size: 11px;");
  connect(pauseSlider_, &QSlider::valueChanged, this, [this](int steps) { onPauseMoved(steps); });
}

void DictationHUDPanel::onPauseMoved(int steps) {
  const double seconds = snappedPauseThreshold(steps * HUDLimits::shared().pauseStepSeconds);
  if (!appearance_.showsSecretaryPauseControl) return;
  pauseValueLabel_->setText(secondsText(seconds));
  callbacks_.onPauseThresholdChange(seconds);
}

std::vector<TranslationTarget> DictationHUDPanel::targets() const {
  return callbacks_.currentTargets ? callbacks_.currentTargets() : std::vector<TranslationTarget>{};
}

void DictationHUDPanel::rebuildLanguageButtons() {
  for (QToolButton* button : languageButtons_) button->deleteLater();
  languageButtons_.clear();
  renderedTargets_ = targets();
  for (const TranslationTarget target : renderedTargets_) {
    QToolButton* button = roundButton(this, 20);
    button->setFixedWidth(24);
    button->setText(shortLabel(target));
    button->setStyleSheet(button->styleSheet() + " QToolButton { font-size: 11px; border-radius: 10px; }");
    if (callbacks_.onTargetSelect)
      connect(button, &QToolButton::clicked, this, [this, target] { selectTarget(target); });
    languageButtons_.push_back(button);
  }
  refreshLanguageHighlight();
}

void DictationHUDPanel::selectTarget(TranslationTarget target) {
  const auto ticket = languageIntent_.begin();
  if (!callbacks_.onTargetSelect) return;
  if (callbacks_.isTargetReady && !callbacks_.isTargetReady(target)) {
    reveal_->presentNow();
    setMessage("hud.targetLanguageNotReady");
    return;
  }
  // The owner learns the choice on the next turn of the loop; a newer
  // choice or a new session made meanwhile wins.
  queue_.post([this, ticket, target] {
    if (!languageIntent_.isCurrent(ticket)) return;
    callbacks_.onTargetSelect(target);
    refreshLanguageHighlight();
  });
}

void DictationHUDPanel::refreshLanguageHighlight() {
  if (!callbacks_.currentTarget) return;
  const TranslationTarget current = callbacks_.currentTarget();
  for (std::size_t i = 0; i < renderedTargets_.size() && i < languageButtons_.size(); ++i) {
    const bool chosen = renderedTargets_[i] == current;
    const bool ready = !callbacks_.isTargetReady || callbacks_.isTargetReady(renderedTargets_[i]);
    languageButtons_[i]->setStyleSheet(
        QString("QToolButton { color: rgba(255,255,255,%1); border: none; border-radius: 10px; font-size: 11px;"
                " font-weight: 600; background: %2; }")
            .arg(ready ? 255 : 77)
            .arg(chosen ? "rgba(255,255,255,64)" : "transparent"));
  }
}

HUDRowState DictationHUDPanel::rowState() const {
  HUDRowState state;
  state.mode = mode_;
  state.sessionMode = sessionMode_;
  state.appearance = appearance_;
  state.spinnerVisible = indicatorSlot_->spinnerVisible();
  state.pauseSliderExists = pauseSlider_ != nullptr;
  state.currentStatusKey = currentStatusKey_;
  state.hasMessage = messageKey_.has_value();
  return state;
}

std::vector<HUDControlGroup> DictationHUDPanel::visibleControlGroups() const {
  return zandurex::visibleControlGroups(rowState());
}

void DictationHUDPanel::rebuildVisibleControls() {
  while (QLayoutItem* item = row_->takeAt(0)) {
    if (QWidget* widget = item->widget()) widget->hide();
    delete item;
  }
  const auto groups = visibleControlGroups();
  indicatorSlot_->setFixedWidth(usesSymmetricLevelControls(groups) ? 20 : 10);
  auto add = [this](QWidget* widget) {
    if (widget == nullptr) return;
    row_->addWidget(widget, 0, Qt::AlignVCenter);
    widget->show();
  };
  for (const HUDControlGroup group : groups) {
    switch (group) {
      case HUDControlGroup::indicator:
        add(indicatorSlot_);
        break;
      case HUDControlGroup::mode:
        add(modeButton_);
        break;
      case HUDControlGroup::status:
        add(statusLabel_);
        break;
      case HUDControlGroup::level:
        add(levelBar_);
        break;
      case HUDControlGroup::count:
        add(countLabel_);
        break;
      // The term presets have no model yet; their group stays empty.
      case HUDControlGroup::terms:
        break;
      case HUDControlGroup::pause:
        add(pauseLabel_);
        add(pauseSlider_);
        add(pauseValueLabel_);
        break;
      case HUDControlGroup::styles:
        break;
      case HUDControlGroup::languages:
        add(languageSeparator_);
        for (QToolButton* button : languageButtons_) add(button);
        break;
      case HUDControlGroup::close:
        add(closeButton_);
        break;
    }
  }
  update();
}

std::string DictationHUDPanel::displayedStatusKey() const {
  if (messageKey_) return *messageKey_;
  if (reveal_->awaitsSound()) return "hud.preparing";
  return currentStatusKey_;
}

void DictationHUDPanel::refreshStatusText() {
  const QString shown = text(displayedStatusKey());
  statusLabel_->present(shown, statusSlot_, reducesMotion && reducesMotion());
  statusLabel_->setFixedSize(statusLabel_->sizeHint());
  statusLabel_->setToolTip(shown);
}

void DictationHUDPanel::applyStatus(const std::string& key) {
  currentStatusKey_ = key;
  refreshStatusText();
  rebuildVisibleControls();
}

void DictationHUDPanel::setMessage(std::optional<std::string> key) {
  if (key) reveal_->presentNow();
  messageKey_ = std::move(key);
  applyStatus(currentStatusKey_);
}

void DictationHUDPanel::applyAppearance(const HUDAppearance& appearance) {
  appearance_ = appearance;
  levelBar_->setStyle(appearance.levelStyle);
  levelBar_->setSizeScale(appearance.scale);
  levelBar_->setFixedSize(levelBar_->sizeHint());
  const HUDRGB radar = HUDRadarColor::colour(appearance.radarColor);
  levelBar_->setRadarColor(QColor::fromRgbF(float(radar.red), float(radar.green), float(radar.blue)));
  levelBar_->setGlow(appearance.radarGlow);
  levelBar_->setPitchColorEnabled(appearance.pitchColor);
  pendingWidth_ = 0;
  rebuildVisibleControls();
}

void DictationHUDPanel::applySessionMode(HUDSessionMode mode, const std::string& listeningKey) {
  reveal_->presentNow();
  if (mode != sessionMode_) pendingWidth_ = 0;
  sessionMode_ = mode;
  baseStatusKey_ = listeningKey;
  applyStatus(listeningKey);
  if (callbacks_.onSessionModeSelect) modeButton_->setToolTip(text(modeLabelKey(mode)));
}

double DictationHUDPanel::fitStatusSlot(double available) {
  // Adding languages needs the languages model, so the row has no add button.
  const HUDSizing::Controls controls{visibleControlGroups(), appearance_, int(languageButtons_.size()), false};
  const double controlsWidth = HUDSizing::measuredControlWidth(controls, true);
  const QString shown = text(displayedStatusKey());
  const QFontMetricsF metrics(statusLabel_->font());
  const double room = available - controlsWidth;
  if (reducesMotion && reducesMotion()) {
    // Wrapped: as wide as the widest line, up to the room there is.
    double widest = 0;
    for (const QString& line : shown.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    statusSlot_ = std::ceil(std::min(std::max(room, kSmallestSlot), widest));
  } else {
    const double oneLine =
        std::ceil(metrics.horizontalAdvance(QString::fromStdString(MarqueeRule::singleLine(shown.toStdString()))));
    statusSlot_ =
        room >= kSmallestSlot ? std::min({room, oneLine, kStatusSlotLimit}) : std::min(oneLine, kSmallestSlot);
  }
  refreshStatusText();
  return showsStatusText(rowState()) ? controlsWidth + statusSlot_ : controlsWidth;
}

void DictationHUDPanel::show(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode) {
  reveal_->clear();
  if (sessionMode) {
    if (*sessionMode != sessionMode_) pendingWidth_ = 0;
    sessionMode_ = *sessionMode;
  }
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
  baseStatusKey_ = listeningKey;
  messageKey_.reset();
  indicatorSlot_->showSpinner(false);
  applyStatus(listeningKey);
  const bool reduces = reducesMotion && reducesMotion();
  levelBar_->setReducesMotion(reduces);
  indicatorSlot_->setReducesMotion(reduces);

  const auto saved = callbacks_.savedHUDFrame();
  const std::optional<double> preferred = pendingWidth_ ? pendingWidth_
                                          : saved       ? std::optional(saved->width)
                                                        : std::nullopt;
  const double natural = fitStatusSlot(HUDSizing::availableWidth(screen.visible));
  const double width = std::ceil(HUDSizing::effectivePanelWidth(natural, preferred, screen.visible));
  // A wrapped status makes the row taller by its extra lines.
  const double oneLine = std::ceil(QFontMetricsF(statusLabel_->font()).height());
  const double height = kRowHeight * appearance_.scale + std::max(statusLabel_->sizeHint().height() - oneLine, 0.0);
  const auto savedRect = saved ? std::optional(HUDRect{saved->x, saved->y, saved->width, saved->height}) : std::nullopt;
  const HUDPoint origin = HUDPlacement::origin(savedRect, screen.visible, width, height);
  const HUDRect frame = layout.toDesktop({origin.x, origin.y, width, height});
  setGeometry(int(std::lround(frame.x)), int(std::lround(frame.y)), int(width), int(height));

  countLabel_->setText("0");
  levelGate_.reset();
  updateLevel(0, {}, std::nullopt, Clocks::monotonicSeconds());
  indicatorSlot_->startPulse();
  refreshLanguageHighlight();
  if (sessionMode_ == HUDSessionMode::translated && callbacks_.currentTarget && callbacks_.isTargetReady &&
      !callbacks_.isTargetReady(callbacks_.currentTarget())) {
    messageKey_ = "hud.targetLanguageNotReady";
    refreshStatusText();
    rebuildVisibleControls();
  }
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
  messageKey_.reset();
  QWidget::hide();
  SystemLog::write("hud", LogLevel::info, std::string("панель (") + modeName(mode_) + "): убрана");
}

void DictationHUDPanel::showWhenListening(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode,
                                          std::chrono::milliseconds patience) {
  if (isVisible()) QWidget::hide();
  messageKey_.reset();
  reveal_->showWhenListening({listeningKey, sessionMode}, patience);
}

void DictationHUDPanel::present(const HUDReveal::Pending& pending, bool awaitingSound) {
  show(pending.listeningKey, pending.sessionMode);
  if (!awaitingSound) return;
  reveal_->setAwaitsSound(true);
  indicatorSlot_->showSpinner(true);
  indicatorSlot_->stopPulse();
  refreshStatusText();
  rebuildVisibleControls();
}

void DictationHUDPanel::markListening() {
  if (reveal_->markListening()) return;
  endMicrophoneWait();
}

void DictationHUDPanel::endMicrophoneWait() {
  if (!reveal_->awaitsSound()) return;
  reveal_->setAwaitsSound(false);
  indicatorSlot_->showSpinner(false);
  if (baseStatusKey_ != "hud.recognizing") indicatorSlot_->startPulse();
  applyStatus(currentStatusKey_);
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
