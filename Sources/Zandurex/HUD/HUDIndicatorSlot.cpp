#include "HUD/HUDIndicatorSlot.h"

#include <QPainter>
#include <QVariantAnimation>

namespace zandurex {

HUDIndicatorSlot::HUDIndicatorSlot(QWidget* parent)
    : QWidget(parent), pulse_(new QVariantAnimation(this)), spin_(new QVariantAnimation(this)) {
  pulse_->setStartValue(1.0);
  pulse_->setKeyValueAt(0.5, 0.35);
  pulse_->setEndValue(1.0);
  pulse_->setDuration(1200);
  pulse_->setLoopCount(-1);
  connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    dotOpacity_ = value.toDouble();
    update();
  });
  spin_->setStartValue(0.0);
  spin_->setEndValue(360.0);
  spin_->setDuration(900);
  spin_->setLoopCount(-1);
  connect(spin_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    spinAngle_ = value.toDouble();
    update();
  });
}

void HUDIndicatorSlot::showSpinner(bool spinning) {
  spinning_ = spinning;
  if (spinning && !reducesMotion_) {
    spin_->start();
  } else {
    spin_->stop();
  }
  update();
}

void HUDIndicatorSlot::startPulse() {
  if (reducesMotion_) return;
  pulse_->start();
}

void HUDIndicatorSlot::stopPulse() {
  pulse_->stop();
  dotOpacity_ = 1;
  update();
}

void HUDIndicatorSlot::setDotVisible(bool visible) {
  dotVisible_ = visible;
  update();
}

bool HUDIndicatorSlot::pulsing() const { return pulse_->state() == QAbstractAnimation::Running; }

void HUDIndicatorSlot::setReducesMotion(bool reduces) {
  reducesMotion_ = reduces;
  if (!reduces) return;
  stopPulse();
  spin_->stop();
}

void HUDIndicatorSlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  if (spinning_) {
    painter.setPen(QPen(QColor(255, 255, 255, 190), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(square.adjusted(1, 1, -1, -1), static_cast<int>(-spinAngle_ * 16), 270 * 16);
    return;
  }
  if (!dotVisible_) return;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 59, 48));
  painter.setOpacity(dotOpacity_);
  painter.drawEllipse(square);
}

}  // namespace zandurex
