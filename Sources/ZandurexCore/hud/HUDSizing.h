#pragma once

#include <optional>
#include <vector>

#include "hud/HUDControlGroup.h"
#include "hud/HUDRect.h"

namespace zandurex {

// Width rules of the panel, in points.
class HUDSizing {
 public:
  // Used unchanged when the panel has no screen.
  static constexpr double kWidthWithoutScreen = 1168;
  static constexpr double kScreenInset = 32;
  static constexpr double kRowSpacing = 6;

  // The visible width less the inset, or the fixed width without a screen.
  static double availableWidth(const std::optional<HUDRect>& visible);

  // The user's width (pendingWidth, else the saved width) within
  // [natural, cap], the cap being the available width and the settings'
  // maximum; a missing or non-positive preference gives the natural width.
  static double effectivePanelWidth(double natural, std::optional<double> preferred,
                                    const std::optional<HUDRect>& visible);

  enum class Edge { left, right };
  struct EdgeDrag {
    double x = 0;
    double width = 0;
  };
  // The panel while the user drags one edge dx points from where the drag
  // began: never narrower than its natural width (unless the cap is
  // smaller), never wider than the cap or the room to the screen's edge;
  // the other edge stays put.
  static EdgeDrag draggedEdge(Edge edge, const HUDRect& initial, const HUDRect& visible, double dx, double natural);

  // Width of the arranged controls of the visible groups. languageButtons
  // counts the buttons without the add button; languageWidth and
  // languageSpacing are those of the language slots.
  struct Controls {
    std::vector<HUDControlGroup> groups;
    HUDAppearance appearance;
    int languageButtons = 0;
    bool hasAddButton = true;
    double languageWidth = 24;
    double languageSpacing = kRowSpacing;
  };
  static double measuredControlWidth(const Controls& controls, bool includingLanguages);

  // Width of each language slot: what the row leaves beside the controls
  // without languages (baseWidth), shared by the targets and the add
  // button, between 16 and 24.
  static double languageControlWidth(double available, double baseWidth, int targets);
  // Spacing after each language slot (slots counts the add button): 6,
  // shrunk evenly by what the row would overflow, never below 0.
  static double languageSpacing(double available, double baseWidth, int slots, double slotWidth);

  // Room the factory look keeps beside the status text: 6 on the dictation
  // panel, -10 on a secretary panel with its pause control outside a
  // translated session; 0 once the user changed any switch or the scale.
  static double originalStatusReserve(const HUDAppearance& appearance, HUDPanelMode mode, HUDSessionMode session);
  // The panel's width for its controls and, when text shows, its status
  // slot; a secretary panel in the factory look is at least 240 wide.
  static double naturalWidth(double controlsWidth, std::optional<double> statusSlot, const HUDAppearance& appearance,
                             HUDPanelMode mode, HUDSessionMode session);
};

}  // namespace zandurex
