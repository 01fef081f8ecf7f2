#include "HUD/MarqueeLabel.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <cmath>

namespace zandurex {

MarqueeLabel::MarqueeLabel(QWidget* parent)
    : QWidget(parent), scroll_(new QSequentialAnimationGroup(this)), pass_(new QVariantAnimation) {
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);
  // The pause runs once, then the pass loops forever; each pass ends where
  // the copy started, so the loop is seamless.
  scroll_->addPause(int(MarqueeRule::kStartPause * 1000));
  pass_->setEasingCurve(QEasingCurve::Linear);
  pass_->setLoopCount(-1);
  scroll_->addAnimation(pass_);
  connect(pass_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    offset_ = value.toDouble();
    update();
  });
}

void MarqueeLabel::present(const QString& text, double slotWidth, bool reducesMotion) {
  const QString shown = reducesMotion ? text : QString::fromStdString(MarqueeRule::singleLine(text.toStdString()));
  const double width = std::ceil(QFontMetricsF(font()).horizontalAdvance(shown));
  const auto layout = slotWidth + 0.5 < width ? (reducesMotion ? MarqueeRule::Layout::wrap : MarqueeRule::Layout::run)
                                              : MarqueeRule::Layout::stand;
  const bool changed = shown != text_ || layout != layout_;
  text_ = shown;
  layout_ = layout;
  slotWidth_ = slotWidth;
  textWidth_ = width;
  updateGeometry();
  if (changed) restartScroll();
  update();
}

void MarqueeLabel::restartScroll() {
  scroll_->stop();
  offset_ = 0;
  if (layout_ != MarqueeRule::Layout::run || !isVisible()) return;
  const double distance = textWidth_ + MarqueeRule::kGap;
  pass_->setStartValue(0.0);
  pass_->setEndValue(distance);
  pass_->setDuration(int(std::lround(distance / MarqueeRule::kSpeed * 1000)));
  scroll_->start();
}

int MarqueeLabel::contentHeight() const {
  const QFontMetricsF metrics(font());
  const int line = int(std::ceil(metrics.height()));
  if (layout_ != MarqueeRule::Layout::wrap) return line;
  const QRectF wrapped =
      metrics.boundingRect(QRectF(0, 0, std::max(slotWidth_, 1.0), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text_);
  return std::min(int(std::ceil(wrapped.height())), kMaximumLines * line);
}

QSize MarqueeLabel::sizeHint() const { return {int(std::ceil(slotWidth_)), contentHeight()}; }

void MarqueeLabel::showEvent(QShowEvent*) { restartScroll(); }

void MarqueeLabel::hideEvent(QHideEvent*) { scroll_->stop(); }

void MarqueeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::white);
  const int h = contentHeight();
  const QRectF line(0, std::floor((height() - h) / 2.0), width(), h);
  if (layout_ != MarqueeRule::Layout::run) {
    painter.setClipRect(line);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text_);
    return;
  }
  // Drawn on a layer of its own so the right edge can fade out.
  QImage layer(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(devicePixelRatio());
  layer.fill(Qt::transparent);
  {
    QPainter strip(&layer);
    strip.setFont(font());
    strip.setPen(Qt::white);
    const double copyAt = textWidth_ + MarqueeRule::kGap;
    strip.drawText(line.translated(-offset_, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
    strip.drawText(line.translated(copyAt - offset_, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
    if (width() > kFadeWidth) {
      QLinearGradient fade(0, 0, width(), 0);
      fade.setColorAt(0, Qt::black);
      fade.setColorAt(1 - kFadeWidth / width(), Qt::black);
      fade.setColorAt(1, Qt::transparent);
      strip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      strip.fillRect(rect(), fade);
    }
  }
  painter.drawImage(0, 0, layer);
}

}  // namespace zandurex
