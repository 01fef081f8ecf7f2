#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hud/HUDControlGroup.h"
#include "hud/HUDPresetLabel.h"
#include "settings/values/SubtitleFrame.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

// How the panel talks to its owner. The first three are required; an
// absent optional callback means its control is not built or does nothing.
struct HUDCallbacks {
  std::function<void()> onCancel;
  // The saved frame: origin bottom-left, width 0 for the automatic width.
  std::function<std::optional<SubtitleFrame>()> savedHUDFrame;
  std::function<void(const SubtitleFrame&)> onHUDFrameChange;
  std::function<std::vector<TranslationTarget>()> currentTargets;
  std::function<TranslationTarget()> currentTarget;
  std::function<void(TranslationTarget)> onTargetSelect;
  std::function<bool(TranslationTarget)> isTargetReady;
  // The term presets of the preset menu, in menu order, handed to the
  // continuation (at once or later, on the main thread).
  std::function<void(std::function<void(std::vector<HUDPresetChoice>)>)> presetChoices;
  std::function<std::optional<std::string>()> currentPresetID;
  std::function<bool()> includesGeneralTerms;
  std::function<void(const std::string&)> onPresetSelect;
  std::function<void()> onGeneralToggle;
  std::function<void(HUDSessionMode)> onSessionModeSelect;
  std::function<double()> currentPauseThreshold;
  std::function<void(double)> onPauseThresholdChange;
};

}  // namespace zandurex
