#pragma once

namespace zandurex {

// A colour of the subtitle and recording appearance: sRGB components and
// opacity, each from 0 to 1.
struct SubtitleColor {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  friend bool operator==(const SubtitleColor&, const SubtitleColor&) = default;
};

}  // namespace zandurex
