#include "HUD/HUDLevelPicture.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandurex {

namespace {

QColor withAlpha(QColor colour, double alpha) {
  colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  return colour;
}

// Filled bars, centred on the middle line, of the given heights (0…1).
void paintBars(QPainter& painter, const QRectF& box, const std::vector<double>& heights, const QColor& colour) {
  if (heights.empty()) return;
  const double slot = box.width() / static_cast<double>(heights.size());
  const double barWidth = std::max(slot * 0.6, 1.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const double h = std::max(box.height() * std::clamp(heights[i], 0.0, 1.0), 2.0);
    const double x = box.left() + slot * static_cast<double>(i) + (slot - barWidth) / 2;
    painter.drawRoundedRect(QRectF(x, box.center().y() - h / 2, barWidth, h), barWidth / 2, barWidth / 2);
  }
}

std::vector<double> lastOf(const std::deque<double>& history, std::size_t count) {
  std::vector<double> values(count, 0);
  const std::size_t available = std::min(count, history.size());
  std::copy(history.end() - static_cast<std::ptrdiff_t>(available), history.end(),
            values.end() - static_cast<std::ptrdiff_t>(available));
  return values;
}

void paintWave(QPainter& painter, const QRectF& box, const HUDLevelPicture& picture, const QColor& colour) {
  QPainterPath path;
  const double glowWidth = 1.35 + std::max(picture.glow, 0.0) * 4;
  // Room for half the widest stroke, round caps included, on every side.
  const double inset = glowWidth / 2;
  const double amplitude = std::max(box.height() / 2 - inset, 0.0) * picture.level;
  for (int i = 0; i <= 48; ++i) {
    const double t = i / 48.0;
    // Tapered at both ends so the line meets the middle at the edges.
    const double envelope = std::sin(t * std::numbers::pi);
    const double y = box.center().y() + amplitude * envelope * std::sin(t * 4 * std::numbers::pi + picture.phase);
    const QPointF point(box.left() + inset + t * (box.width() - 2 * inset), y);
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  painter.setBrush(Qt::NoBrush);
  if (picture.glow > 0) {
    // The glow: a wide faint stroke under the line.
    painter.setPen(QPen(withAlpha(colour, picture.glow * 0.35), glowWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
  }
  painter.setPen(QPen(colour, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

void paintRibbon(QPainter& painter, const QRectF& box, const HUDLevelPicture& picture, const QColor& colour) {
  const double rx = box.width() / 2 * (0.35 + 0.65 * picture.level);
  const double ry = box.height() / 2 * (0.4 + 0.6 * picture.level);
  QRadialGradient gradient(box.center(), std::max(rx, 1.0));
  gradient.setColorAt(0, colour);
  gradient.setColorAt(0.35, withAlpha(colour, 0.8));
  gradient.setColorAt(1, withAlpha(colour, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(box.center(), rx, ry);
}

void paintDots(QPainter& painter, const QRectF& box, const HUDLevelPicture& picture, const QColor& colour) {
  constexpr int kDots = 7;
  const double slot = box.width() / kDots;
  const double largest = std::min(slot, box.height()) / 2 - 0.5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (int i = 0; i < kDots; ++i) {
    const double weight = 1 - std::abs(i - (kDots - 1) / 2.0) / kDots;
    const double radius = std::max(largest * (0.3 + 0.7 * picture.level * weight), 1.0);
    painter.drawEllipse(QPointF(box.left() + slot * (i + 0.5), box.center().y()), radius, radius);
  }
}

void paintBar(QPainter& painter, const QRectF& box, const HUDLevelPicture& picture) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(withAlpha(Qt::white, 0.25));
  painter.drawRoundedRect(box, 3, 3);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(box.left(), box.top(), box.width() * picture.level, box.height()), 3, 3);
}

}  // namespace

void paintLevel(QPainter& painter, const QRectF& bounds, const HUDLevelPicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = picture.colour;
  // A margin keeps round caps and the glow inside the bounds.
  const QRectF box = bounds.adjusted(1, 1, -1, -1);
  switch (picture.style) {
    case HUDLevelStyle::wave:
      paintWave(painter, box, picture, ink);
      break;
    case HUDLevelStyle::bars: {
      std::vector<double> heights(5);
      for (std::size_t i = 0; i < heights.size(); ++i) {
        heights[i] = picture.level * (1 - std::abs(static_cast<double>(i) - 2) * 0.25);
      }
      paintBars(painter, box, heights, ink);
      break;
    }
    case HUDLevelStyle::ribbon:
      paintRibbon(painter, box, picture, ink);
      break;
    case HUDLevelStyle::dots:
      paintDots(painter, box, picture, ink);
      break;
    case HUDLevelStyle::bar:
      paintBar(painter, bounds, picture);
      break;
    case HUDLevelStyle::timeline:
      paintBars(painter, box, lastOf(picture.history, 28), ink);
      break;
    case HUDLevelStyle::spectrum:
      paintBars(painter, box, picture.bands.empty() ? std::vector<double>(8, picture.level) : picture.bands, ink);
      break;
    case HUDLevelStyle::marquee: {
      const auto dots = lastOf(picture.history, 14);
      const double slot = box.width() / static_cast<double>(dots.size());
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      for (std::size_t i = 0; i < dots.size(); ++i) {
        const double radius = std::max((std::min(slot, box.height()) / 2 - 0.5) * dots[i], 0.8);
        painter.drawEllipse(QPointF(box.left() + slot * (static_cast<double>(i) + 0.5), box.center().y()), radius,
                            radius);
      }
      break;
    }
  }
  painter.restore();
}

}  // namespace zandurex
