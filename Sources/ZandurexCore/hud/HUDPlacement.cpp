#include "hud/HUDPlacement.h"

#include <algorithm>
#include <cstdint>

#include "bridge/CoreBridge.h"
#include "bridge/JSONOptional.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct ScreenIndexRequest {
  HUDPoint point;
  std::vector<HUDRect> screens;
  std::optional<std::int64_t> fallbackIndex;
};
ZANDUREX_JSON_RECORD(ScreenIndexRequest, point, screens, fallbackIndex)

struct ScreenIndexAnswer {
  std::optional<std::int64_t> index;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(ScreenIndexAnswer, index)

struct OriginRequest {
  HUDRect activeScreen;
  double width = 0;
  double height = 0;
  double bottomMargin = 0;
  std::optional<HUDRect> saved;
};
ZANDUREX_JSON_RECORD(OriginRequest, activeScreen, width, height, bottomMargin, saved)

}  // namespace

std::optional<std::size_t> HUDPlacement::screenIndex(HUDPoint point, const std::vector<HUDScreen>& screens,
                                                     std::optional<std::size_t> mainIndex) {
  if (screens.empty()) return std::nullopt;
  const bool mainIsListed = mainIndex && *mainIndex < screens.size();
  ScreenIndexRequest request{point, {}, std::nullopt};
  for (const HUDScreen& screen : screens) request.screens.push_back(screen.frame);
  if (mainIsListed) request.fallbackIndex = static_cast<std::int64_t>(*mainIndex);
  const auto answer = CoreBridge::tolerated<ScreenIndexAnswer>(kolvi_hud_screen_index, request, "hud.screenIndex");
  if (answer && answer->index && *answer->index >= 0 && static_cast<std::size_t>(*answer->index) < screens.size()) {
    return static_cast<std::size_t>(*answer->index);
  }
  return mainIsListed ? *mainIndex : 0;
}

HUDPoint HUDPlacement::origin(const std::optional<HUDRect>& saved, const HUDRect& visible, double width,
                              double height) {
  const OriginRequest request{visible, width, height, kBottomMargin, saved};
  if (const auto answer = CoreBridge::tolerated<HUDPoint>(kolvi_hud_origin, request, "hud.origin")) return *answer;
  return defaultOrigin(visible, width, height);
}

HUDPoint HUDPlacement::decidingPoint(const std::optional<HUDRect>& focusedWindow, HUDPoint pointer) {
  if (focusedWindow && focusedWindow->width > 0 && focusedWindow->height > 0) {
    return {focusedWindow->centreX(), focusedWindow->centreY()};
  }
  return pointer;
}

HUDPoint HUDPlacement::defaultOrigin(const HUDRect& visible, double width, double height) {
  const double x = visible.x + (visible.width - width) * 0.5;
  const double y = visible.y + kBottomMargin;
  // A panel larger than the screen starts at its left (bottom) edge.
  return {std::clamp(x, visible.x, std::max(visible.x, visible.maxX() - width)),
          std::clamp(y, visible.y, std::max(visible.y, visible.maxY() - height))};
}

}  // namespace zandurex
