#include "HUD/HUDLevelIndicatorView.h"

#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "hud/HUDLimits.h"
#include "localization/Localization.h"

namespace zandurex {

HUDLevelIndicatorView::HUDLevelIndicatorView(HUDLevelStyle style, QWidget* parent) : QWidget(parent) {
  picture_.style = style;
  setAttribute(Qt::WA_TranslucentBackground);
  setAccessibleName(QString::fromStdString(L("settings.dictation.appearance.level")));
  speechFade_ = new QVariantAnimation(this);
  speechFade_->setDuration(200);
  connect(speechFade_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setSpeechOpacity(value.toDouble()); });
}

QSize HUDLevelIndicatorView::sizeHint() const {
  const HUDSize base = zandurex::baseSize(picture_.style);
  return {static_cast<int>(std::ceil(base.width * scale_)), static_cast<int>(std::ceil(base.height * scale_))};
}

void HUDLevelIndicatorView::setStyle(HUDLevelStyle style) {
  if (style == picture_.style) return;
  picture_.style = style;
  picture_.history.clear();
  updateGeometry();
  redraw(false);
}

void HUDLevelIndicatorView::setSizeScale(double scale) {
  const HUDLimits& limits = HUDLimits::shared();
  const double effective = std::isfinite(scale) ? std::clamp(scale, limits.minimumScale, limits.maximumScale) : 1.0;
  if (effective == scale_) return;
  scale_ = effective;
  updateGeometry();
  redraw(false);
}

void HUDLevelIndicatorView::setRadarColor(const QColor& colour) {
  if (colour == radarColor_) return;
  radarColor_ = colour;
  redraw(false);
}

void HUDLevelIndicatorView::setGlow(double glow) {
  const HUDLimits& limits = HUDLimits::shared();
  picture_.glow = std::isfinite(glow) ? std::clamp(glow, limits.minimumGlow, limits.maximumGlow) : 0.4;
  redraw(false);
}

void HUDLevelIndicatorView::setPitchColorEnabled(bool enabled) {
  if (enabled == pitchColorEnabled_) return;
  pitchColorEnabled_ = enabled;
  redraw(false);
}

void HUDLevelIndicatorView::setReducesMotion(bool reduces) {
  if (reduces == reducesMotion_) return;
  reducesMotion_ = reduces;
  stopAnimations();
  redraw(false);
}

void HUDLevelIndicatorView::setBands(const std::vector<double>& bands) {
  std::vector<double> clamped;
  for (const double band : bands) clamped.push_back(HUDLevelDrawState::clampedLevel(band));
  bandsChanged_ = bandsChanged_ || clamped != picture_.bands;
  picture_.bands = std::move(clamped);
}

void HUDLevelIndicatorView::setLevel(double level) {
  picture_.level = HUDLevelDrawState::clampedLevel(level);
  if (!isVisible()) {
    stopAnimations();
    return;
  }
  redraw(true);
}

QColor HUDLevelIndicatorView::drawingColour() const {
  return pitchColorEnabled_ && pitchTint_ ? *pitchTint_ : radarColor_;
}

void HUDLevelIndicatorView::redraw(bool advance) {
  const QColor colour = drawingColour();
  const HUDLevelStyle style = picture_.style;
  const bool movesOn = style == HUDLevelStyle::timeline || style == HUDLevelStyle::marquee;
  if (movesOn && advance) {
    picture_.history.push_back(picture_.level);
    if (picture_.history.size() > kHistoryLimit) picture_.history.pop_front();
  }
  if (!drawState_.needsDrawing(style, picture_.level, colour.name(QColor::HexArgb).toStdString(), advance,
                               bandsChanged_)) {
    return;
  }
  bandsChanged_ = false;
  picture_.colour = colour;
  // Without motion the wave keeps still and only its height follows.
  if (advance && !reducesMotion_) picture_.phase += 0.6;
  ++drawCount_;
  update();
}

void HUDLevelIndicatorView::setSpeechActive(bool active) {
  if (active == speechActive_) return;
  speechActive_ = active;
  const double target = active ? 1.0 : 0.4;
  speechFade_->stop();
  if (reducesMotion_) {
    setSpeechOpacity(target);
    return;
  }
  speechFade_->setStartValue(speechOpacity_);
  speechFade_->setEndValue(target);
  speechFade_->start();
}

void HUDLevelIndicatorView::stopAnimations() {
  if (speechFade_->state() == QAbstractAnimation::Running) {
    speechFade_->stop();
    setSpeechOpacity(speechActive_ ? 1.0 : 0.4);
  }
}

void HUDLevelIndicatorView::setSpeechOpacity(double opacity) {
  speechOpacity_ = opacity;
  update();
}

void HUDLevelIndicatorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(speechOpacity_);
  const HUDSize base = zandurex::baseSize(picture_.style);
  // Centred at its base aspect, scaled; wider views widen the drawing.
  const double w = std::max(width() / scale_, base.width);
  painter.translate(width() / 2.0, height() / 2.0);
  painter.scale(scale_, scale_);
  paintLevel(painter, QRectF(-w / 2, -base.height / 2, w, base.height), picture_);
}

}  // namespace zandurex
