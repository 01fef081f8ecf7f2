#include "hud/HUDSizing.h"

#include <algorithm>
#include <numeric>

#include "hud/HUDLimits.h"

namespace zandurex {

double HUDSizing::availableWidth(const std::optional<HUDRect>& visible) {
  return visible ? visible->width - kScreenInset : kWidthWithoutScreen;
}

double HUDSizing::effectivePanelWidth(double natural, std::optional<double> preferred,
                                      const std::optional<HUDRect>& visible) {
  if (!preferred || *preferred <= 0) return natural;
  const double cap = std::max(std::min(availableWidth(visible), HUDLimits::shared().maximumWidth), 0.0);
  return std::min(cap, std::max(*preferred, std::min(cap, natural)));
}

HUDSizing::EdgeDrag HUDSizing::draggedEdge(Edge edge, const HUDRect& initial, const HUDRect& visible, double dx,
                                           double natural) {
  const bool right = edge == Edge::right;
  const double proposed = right ? initial.width + dx : initial.width - dx;
  const double room = std::max(right ? visible.maxX() - initial.x : initial.maxX() - visible.x, 0.0);
  const double cap = std::max(std::min(visible.width - kScreenInset, HUDLimits::shared().maximumWidth), 0.0);
  double width = proposed > 0 ? proposed : natural;
  width = std::min({cap, std::max(width, std::min(cap, natural)), room});
  return {right ? initial.x : initial.maxX() - width, width};
}

double HUDSizing::measuredControlWidth(const Controls& controls, bool includingLanguages) {
  const double scale = controls.appearance.scale;
  const bool symmetric = usesSymmetricLevelControls(controls.groups);
  std::vector<double> entries;
  const double slots = controls.languageButtons + (controls.hasAddButton ? 1 : 0);
  bool countsClose = false;
  bool countsLanguages = false;
  for (const HUDControlGroup group : controls.groups) {
    switch (group) {
      case HUDControlGroup::indicator:
        entries.push_back(symmetric ? 20 : 10);
        break;
      case HUDControlGroup::mode:
        entries.push_back(20);
        break;
      case HUDControlGroup::status:
        entries.push_back(0);
        break;
      case HUDControlGroup::level:
        entries.push_back(scale * baseSize(controls.appearance.levelStyle).width);
        break;
      case HUDControlGroup::count:
        entries.push_back(24);
        break;
      case HUDControlGroup::terms:
        entries.insert(entries.end(), {1, 80, 1});
        break;
      case HUDControlGroup::pause:
        entries.insert(entries.end(), {42, 130, 40});
        break;
      case HUDControlGroup::styles:
        break;
      case HUDControlGroup::languages:
        if (!includingLanguages) break;
        countsLanguages = true;
        entries.push_back(1);
        entries.insert(entries.end(), static_cast<std::size_t>(slots), controls.languageWidth);
        break;
      case HUDControlGroup::close:
        countsClose = true;
        entries.push_back(20);
        break;
    }
  }
  const auto count = static_cast<double>(entries.size());
  const double closeExtra = countsClose && entries.size() >= 2 && !symmetric ? 10 : 0;
  const double languageShrink =
      countsLanguages ? (kRowSpacing - controls.languageSpacing) * std::max(slots - 1, 0.0) : 0;
  return kRowSpacing * std::max(count - 1, 0.0) + 20 * scale + std::accumulate(entries.begin(), entries.end(), 0.0) +
         closeExtra - languageShrink;
}

double HUDSizing::languageControlWidth(double available, double baseWidth, int targets) {
  return std::min(std::max((available - (baseWidth + 12 + 1) - 48) / (targets + 1), 16.0), 24.0);
}

double HUDSizing::languageSpacing(double available, double baseWidth, int slots, double slotWidth) {
  if (slots < 2) return kRowSpacing;
  const double gaps = slots - 1;
  const double total = gaps * kRowSpacing + baseWidth + 12 + 1 + slotWidth * slots;
  return std::max(kRowSpacing - std::max(total + 120 - available, 0.0) / gaps, 0.0);
}

namespace {

bool factoryLook(const HUDAppearance& look) {
  return look.showsLevel && look.showsModeButton && look.showsModeName && look.showsTermPreset &&
         look.showsRecordingDot && look.showsCloseButton && look.scale == 1;
}

}  // namespace

double HUDSizing::originalStatusReserve(const HUDAppearance& appearance, HUDPanelMode mode, HUDSessionMode session) {
  if (!factoryLook(appearance)) return 0;
  if (mode == HUDPanelMode::dictation) return 6;
  return appearance.showsSecretaryPauseControl && session != HUDSessionMode::translated ? -10 : 0;
}

double HUDSizing::naturalWidth(double controlsWidth, std::optional<double> statusSlot, const HUDAppearance& appearance,
                               HUDPanelMode mode, HUDSessionMode session) {
  if (!statusSlot) return controlsWidth;
  const double width = controlsWidth + std::max(*statusSlot + originalStatusReserve(appearance, mode, session), 0.0);
  const bool secretaryFactory =
      mode == HUDPanelMode::secretary && factoryLook(appearance) && appearance.showsSecretaryPauseControl;
  return secretaryFactory ? std::max(width, 240.0) : width;
}

}  // namespace zandurex
