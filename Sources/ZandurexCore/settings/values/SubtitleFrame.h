#pragma once

#include <optional>

#include "bridge/JSONValue.h"

namespace zandurex {

// A window frame in screen points.
struct SubtitleFrame {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // {"x", "y", "width", "height"}, all four numbers; nothing otherwise.
  static std::optional<SubtitleFrame> decoded(const JSONValue& value);
  JSONValue encoded() const;

  friend bool operator==(const SubtitleFrame&, const SubtitleFrame&) = default;
};

}  // namespace zandurex
