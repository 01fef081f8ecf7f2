#include "color/SubtitleColorConversion.h"

namespace zandurex {

SubtitleColor subtitleColor(const QColor& color) {
  if (!color.isValid()) return {};
  const QColor rgb = color.toRgb();
  return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

}  // namespace zandurex
