#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "hud/HUDControlGroup.h"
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
  std::function<void(HUDSessionMode)> onSessionModeSelect;
  std::function<double()> currentPauseThreshold;
  std::function<void(double)> onPauseThresholdChange;
};

}  // namespace zandurex
