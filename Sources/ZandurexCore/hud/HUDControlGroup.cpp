#include "hud/HUDControlGroup.h"

namespace zandurex {

bool isListeningKey(const std::string& key) {
  return key == "hud.listening" || key == "hud.listeningTranslated" || key == "hud.listeningSecretary";
}

bool showsStatusText(const HUDRowState& state) {
  if (state.appearance.showsModeName) return true;
  if (!isListeningKey(state.currentStatusKey)) return true;
  return state.hasMessage || state.hasDownloadStatus;
}

std::vector<HUDControlGroup> visibleControlGroups(const HUDRowState& state) {
  const HUDAppearance& look = state.appearance;
  const bool secretary = state.mode == HUDPanelMode::secretary;
  const std::pair<HUDControlGroup, bool> rows[] = {
      {HUDControlGroup::indicator, look.showsRecordingDot || state.spinnerVisible},
      {HUDControlGroup::mode, look.showsModeButton},
      {HUDControlGroup::status, showsStatusText(state)},
      {HUDControlGroup::level, look.showsLevel},
      {HUDControlGroup::count, secretary && look.showsModeName},
      {HUDControlGroup::terms, look.showsTermPreset},
      {HUDControlGroup::pause, secretary && look.showsSecretaryPauseControl && state.pauseSliderExists},
      // Style buttons are never built.
      {HUDControlGroup::styles, false},
      {HUDControlGroup::languages, state.sessionMode == HUDSessionMode::translated},
      {HUDControlGroup::close, look.showsCloseButton},
  };
  std::vector<HUDControlGroup> groups;
  for (const auto& [group, visible] : rows) {
    if (visible) groups.push_back(group);
  }
  return groups;
}

bool usesSymmetricLevelControls(const std::vector<HUDControlGroup>& groups) {
  using G = HUDControlGroup;
  return groups == std::vector{G::indicator, G::level, G::close} || groups == std::vector{G::mode, G::level, G::close};
}

bool floatsLevel(const std::vector<HUDControlGroup>& groups, HUDLevelStyle style) {
  return groups == std::vector{HUDControlGroup::level} && style != HUDLevelStyle::bar;
}

}  // namespace zandurex
