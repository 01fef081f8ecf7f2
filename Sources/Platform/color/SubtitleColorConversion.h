#pragma once

#include <QColor>

#include "settings/values/SubtitleColor.h"

namespace zandurex {

// The colour a colour picker gave, as the appearance stores it: converted to
// sRGB; a colour that has none (an invalid QColor) gives opaque white.
SubtitleColor subtitleColor(const QColor& color);

}  // namespace zandurex
