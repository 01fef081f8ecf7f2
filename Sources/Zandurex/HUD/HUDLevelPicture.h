#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <deque>
#include <vector>

#include "hud/HUDLevelStyle.h"

namespace zandurex {

// Everything one drawing of the level indicator needs.
struct HUDLevelPicture {
  HUDLevelStyle style = HUDLevelStyle::bar;
  double level = 0;  // 0…1
  QColor colour = Qt::white;
  double glow = 0.4;           // 0…1
  std::vector<double> bands;   // spectrum, each 0…1
  std::deque<double> history;  // timeline and marquee, oldest first
  double phase = 0;            // wave motion, advanced per sample
};

// Draws the picture inside the bounds, glow included, without clipping:
// every style keeps to its box by its own measures.
void paintLevel(QPainter& painter, const QRectF& bounds, const HUDLevelPicture& picture);

}  // namespace zandurex
