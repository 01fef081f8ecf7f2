#pragma once

#include <optional>

#include "bridge/JSONValue.h"

namespace zandurex {

// Text sizes, in points, of the pinned translation and word-lookup windows.
struct PinnedFontSizes {
  double original = 12;
  double text = 14;
  double dictionary = 12;
  double wordTranslation = 13;

  static PinnedFontSizes defaults();

  // Any object: each size that is a finite number is taken, any other value
  // gives that size's default, then every size is limited to 9…36 points.
  // Nothing for a value that is no object.
  static std::optional<PinnedFontSizes> decoded(const JSONValue& value);
  JSONValue encoded() const;

  // Non-finite sizes become their defaults; all are limited to 9…36 points.
  PinnedFontSizes clamped() const;
  // One size by the rule of `original`: 9…36 points, 12 when not finite.
  static double clamp(double size);

  friend bool operator==(const PinnedFontSizes&, const PinnedFontSizes&) = default;
};

}  // namespace zandurex
