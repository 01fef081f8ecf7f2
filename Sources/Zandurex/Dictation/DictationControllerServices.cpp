#include <utility>

#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"

namespace zandurex {

HUDSessionMode DictationController::sessionMode(HotkeyCombo combo) {
  switch (combo) {
    case HotkeyCombo::optionSpace:
      return HUDSessionMode::plain;
    case HotkeyCombo::optionCtrlSpace:
      return HUDSessionMode::translated;
    case HotkeyCombo::promptDictation:
      return HUDSessionMode::prompt;
  }
  return HUDSessionMode::plain;
}

// Every binding holds the controller weakly: the panel's timers and menus
// may call back after the controller went.
DictationHUDPanel& DictationController::indicator() {
  if (indicator_) return *indicator_;
  const std::weak_ptr<DictationController*> alive = lifetime_;
  const auto controller = [alive]() -> DictationController* {
    const auto held = alive.lock();
    return held ? *held : nullptr;
  };
  HUDCallbacks callbacks;
  callbacks.onCancel = [controller] {
    if (auto* self = controller()) self->handleCross();
  };
  callbacks.savedHUDFrame = [controller]() -> std::optional<SubtitleFrame> {
    auto* self = controller();
    return self && self->dependencies_.hudSavedFrame ? self->dependencies_.hudSavedFrame() : std::nullopt;
  };
  callbacks.onHUDFrameChange = [controller](const SubtitleFrame& frame) {
    auto* self = controller();
    if (self && self->dependencies_.hudFrameChange) self->dependencies_.hudFrameChange(frame);
  };
  callbacks.currentTargets = [controller]() -> std::vector<TranslationTarget> {
    auto* self = controller();
    return self ? self->dependencies_.style().targets : std::vector<TranslationTarget>{};
  };
  callbacks.currentTarget = [controller] {
    auto* self = controller();
    return self ? self->dependencies_.style().target : TranslationStyleSettings::defaults().target;
  };
  callbacks.onTargetSelect = [controller](TranslationTarget target) {
    auto* self = controller();
    if (!self || !self->dependencies_.onStyleSelect) return;
    auto style = self->dependencies_.style();
    style.target = target;
    self->dependencies_.onStyleSelect(style);
  };
  callbacks.isTargetReady = [controller](TranslationTarget target) {
    auto* self = controller();
    return !self || !self->dependencies_.isTargetReady || self->dependencies_.isTargetReady(target);
  };
  callbacks.presetChoices = [controller](std::function<void(std::vector<HUDPresetChoice>)> answer) {
    auto* self = controller();
    if (!self || !self->dependencies_.presetChoices) {
      answer({});
      return;
    }
    self->dependencies_.presetChoices(std::move(answer));
  };
  callbacks.currentPresetID = [controller]() -> std::optional<std::string> {
    auto* self = controller();
    return self && self->dependencies_.termPresetID ? self->dependencies_.termPresetID() : std::nullopt;
  };
  callbacks.includesGeneralTerms = [controller] {
    auto* self = controller();
    return !self || !self->dependencies_.includesGeneralTerms || self->dependencies_.includesGeneralTerms();
  };
  callbacks.onPresetSelect = [controller](const std::string& id) {
    if (auto* self = controller()) self->selectTermPreset(id);
  };
  callbacks.onGeneralToggle = [controller] {
    auto* self = controller();
    if (!self || !self->dependencies_.onGeneralToggle) return;
    self->dependencies_.onGeneralToggle();
    self->termPresetDidChange();
  };
  callbacks.onSessionModeSelect = [controller](HUDSessionMode mode) {
    if (auto* self = controller()) self->switchSessionMode(mode);
  };
  indicator_ = std::make_unique<DictationHUDPanel>(HUDPanelMode::dictation, dependencies_.mainQueue,
                                                   std::move(callbacks));
  indicator_->applyAppearance(dependencies_.hudAppearance());
  indicator_->setListeningKey("hud.listening");
  return *indicator_;
}

DictationHUDPanel& DictationController::sessionIndicator() { return indicator(); }

// Choosing the general preset, or the preset already chosen, leaves no
// preset chosen at all.
void DictationController::selectTermPreset(const std::string& id) {
  if (!dependencies_.onPresetSelect) return;
  const bool clears = id == HUDPresetLabel::generalPresetID() || (dependencies_.termPresetID && dependencies_.termPresetID() == id);
  dependencies_.onPresetSelect(clears ? std::nullopt : std::optional<std::string>(id));
  termPresetDidChange();
}

void DictationController::termPresetDidChange() {
  if (dependencies_.termPresetDidChange) onMain(dependencies_.termPresetDidChange);
}

// Between plain and translated only; the running state keeps the kind the
// session was pressed with.
void DictationController::switchSessionMode(HUDSessionMode mode) {
  if (!state_.isActive() || mode == HUDSessionMode::prompt) return;
  sessionCombo_ = mode == HUDSessionMode::translated ? HotkeyCombo::optionCtrlSpace : HotkeyCombo::optionSpace;
  currentSessionUsesTranslationHUD_ = sessionCombo_ == HotkeyCombo::optionCtrlSpace;
  sessionIndicator().applySessionMode(mode);
}

}  // namespace zandurex
