#pragma once

#include <optional>
#include <vector>

#include "hud/HUDPlacement.h"

class QScreen;

namespace zandurex {

// The desktop's screens as the placement rules count them: from the
// bottom left of the primary screen. Qt counts from the top left, so every
// rectangle and point is flipped on the way in and out. Main thread.
class ScreenLayout {
 public:
  // Takes the screens as they are now.
  ScreenLayout();

  const std::vector<HUDScreen>& screens() const { return screens_; }
  // The primary screen's position in the list; none without one.
  std::optional<std::size_t> mainIndex() const { return mainIndex_; }
  HUDPoint pointer() const;
  QScreen* qtScreen(std::size_t index) const { return qtScreens_.at(index); }

  // Desktop (top-left) rectangles and points to placement coordinates and back.
  HUDRect fromDesktop(const HUDRect& rect) const { return rect.flipped(primaryHeight_); }
  HUDRect toDesktop(const HUDRect& rect) const { return rect.flipped(primaryHeight_); }

 private:
  std::vector<HUDScreen> screens_;
  std::vector<QScreen*> qtScreens_;
  std::optional<std::size_t> mainIndex_;
  double primaryHeight_ = 0;
};

}  // namespace zandurex
