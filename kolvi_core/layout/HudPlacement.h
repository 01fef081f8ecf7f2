#pragma once
// Where the dictation HUD goes: the screen the user works on, and the panel's
// origin on it. Coordinates in points, y growing upward ("y" is a frame's
// bottom edge).
#include <optional>

#include "json/Json.h"

namespace kolvi::layout {

struct Frame {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// {"x", "y", "width", "height"}, all numbers; nothing otherwise.
std::optional<Frame> frame(const Json& value);

// Request {"activeScreen", "width", "height", "bottomMargin", "saved"}; answer {"x", "y"}.
Json hud_origin(const Json& request);
// Request {"point", "screens", "fallbackIndex"}; answer {"index"}.
Json hud_screen_index(const Json& request);

}  // namespace kolvi::layout
