#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "hud/HUDRect.h"

namespace zandurex {

// One screen as the placement sees it, counted from the bottom left.
struct HUDScreen {
  HUDRect frame;    // the whole screen: it decides where a point belongs
  HUDRect visible;  // without panels and docks: the panel stays inside it
};

// Where the panel goes: which screen, and its bottom-left origin.
class HUDPlacement {
 public:
  static constexpr double kBottomMargin = 24;

  // The screen holding the point (the focused window's centre, else the
  // pointer); else the main screen; else the first. None without screens.
  // A refused request counts as no match, so the main screen is used.
  static std::optional<std::size_t> screenIndex(HUDPoint point, const std::vector<HUDScreen>& screens,
                                                std::optional<std::size_t> mainIndex);

  // The saved origin while a panel of this size there still overlaps the
  // visible frame, else centred 24 above its bottom; always pulled inside.
  // A refused request gives the centred origin.
  static HUDPoint origin(const std::optional<HUDRect>& saved, const HUDRect& visible, double width, double height);

  // The point that picks the screen: the focused window's centre when that
  // window has an area, else the pointer.
  static HUDPoint decidingPoint(const std::optional<HUDRect>& focusedWindow, HUDPoint pointer);

 private:
  static HUDPoint defaultOrigin(const HUDRect& visible, double width, double height);
};

}  // namespace zandurex
