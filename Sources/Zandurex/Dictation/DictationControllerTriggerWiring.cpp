#include "Dictation/DictationController.h"
#include "Triggers/TriggerActionTable.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "hotkeys/KeyComboText.h"

namespace zandurex {

// The dictation triggers in the trigger table: which action reaches which
// press handling, and the bookkeeping of the press behind each session.

namespace {

bool isDictationAction(const GestureActionID& id) {
  const auto& ids = DictationActions::ids();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void DictationController::configureDictationTriggerInput(const DictationSettings& settings) {
  if (!dependencies_.triggerActions) return;
  auto& setup = dependencies_.triggerActions->adapterSetup;
  setup.onCarbonPress = [alive = std::weak_ptr(lifetime_), this] {
    if (alive.lock() && dependencies_.secureInputEnabled && dependencies_.secureInputEnabled()) {
      flashSecureInput({});
    }
  };
  setup.onRecordingChange = [alive = std::weak_ptr(lifetime_), this](bool recording) {
    if (alive.lock() && recording) cancelPendingDictationTrigger(std::nullopt);
  };
  reloadDictationTriggers(settings);
}

void DictationController::reloadDictationTriggers(const DictationSettings& settings) {
  auto& table = *dependencies_.triggerActions;
  const auto triggers = triggerSettings(settings);
  const GestureConfig config = triggers ? DictationActions::gestureConfig(*triggers) : GestureConfig();
  synchronizeDictationTriggerSession();
  const auto& ids = DictationActions::ids();
  table.replace(
      {ids.begin(), ids.end()}, config,
      [alive = std::weak_ptr(lifetime_), this] {
        if (alive.lock()) performDictationTrigger({TriggerAction::Kind::requestSubmit, {}}, std::nullopt);
      },
      [alive = std::weak_ptr(lifetime_), this](const GestureActionID& id) {
        TriggerActionTable::Handlers handlers;
        const auto perform = [alive, this, id](TriggerAction::Kind kind) {
          return [alive, this, id, kind](const std::optional<TriggerPress>& press) {
            if (alive.lock()) performDictationTrigger({kind, id}, press);
          };
        };
        handlers.beginPending = [pending = perform(TriggerAction::Kind::beginPending)](const TriggerPress& press) {
          pending(press);
        };
        handlers.start = perform(TriggerAction::Kind::start);
        handlers.stop = perform(TriggerAction::Kind::stop);
        handlers.toggle = perform(TriggerAction::Kind::toggle);
        handlers.cancelPending = [alive, this](const std::optional<TriggerPress>& press) {
          if (!alive.lock()) return;
          const auto& discarded = dependencies_.dictationTriggers->discardedPresses;
          if (const auto found = press ? discarded.find(press->key) : discarded.end();
              found != discarded.end() && found->second == *press) {
            return;
          }
          cancelPendingDictationTrigger(press);
        };
        handlers.isActive = [alive, this, id] {
          return alive.lock() && dependencies_.dictationTriggers->activeAction == id;
        };
        handlers.blockedBySecureInput = true;
        return handlers;
      });
  auto& triggersView = *dependencies_.dictationTriggers;
  triggersView.installedConfig.reset();
  if (const auto installed = table.hub().configuration()) {
    std::vector<TriggerBinding> bindings;
    for (const auto& binding : installed->bindings) {
      if (isDictationAction(binding.action)) bindings.push_back(binding);
    }
    triggersView.installedConfig = GestureConfig(std::move(bindings), installed->tapGapMs, installed->send,
                                                 config.actionGroups);
    triggersView.installedConfig->independentToggles.clear();
  }
}

void DictationController::stopDictationTriggers() {
  if (!dependencies_.triggerActions) return;
  dependencies_.triggerActions->adapterSetup = TriggerAdapterSetup{};
  const auto& ids = DictationActions::ids();
  dependencies_.triggerActions->remove({ids.begin(), ids.end()}, true);
  auto& triggers = *dependencies_.dictationTriggers;
  triggers.installedConfig.reset();
  triggers.discardedPresses.clear();
  triggers.activeAction.reset();
  triggers.secureInput = false;
}

void DictationController::synchronizeDictationTriggerSession() {
  auto& triggers = *dependencies_.dictationTriggers;
  if (state_.kind() == State::Kind::idle && triggers.press) {
    const TriggerPress press = *std::exchange(triggers.press, std::nullopt);
    holdPress_.reset();
    discardDictationTriggerPress(press);
  }
  if (!state_.isActive() || state_.combo() == HotkeyCombo::promptDictation) {
    if (std::exchange(triggers.activeAction, std::nullopt)) updateTriggerActivity();
    return;
  }
  if (triggers.activeAction) return;
  switch (session_.pressMode) {
    case DictationPressMode::undecided:
      return;
    case DictationPressMode::holdToTalk: {
      const HotkeyCombo combo = session_.stopsOnRelease ? *state_.combo() : sessionCombo_;
      triggers.activeAction = combo == HotkeyCombo::optionCtrlSpace ? DictationActions::pushToTalkTranslated
                                                                     : DictationActions::pushToTalk;
      break;
    }
    case DictationPressMode::secretary:
      triggers.activeAction = sessionCombo_ == HotkeyCombo::optionCtrlSpace ? DictationActions::handsFreeTranslated
                                                                             : DictationActions::handsFree;
      break;
  }
  updateTriggerActivity();
}

void DictationController::updateTriggerActivity() {
  if (dependencies_.triggerActions) dependencies_.triggerActions->updateActivity(false);
}

bool DictationController::triggerInputBlocked() const {
  return HotkeyRecordingState::isRecording() ||
         (dependencies_.secureInputEnabled && dependencies_.secureInputEnabled());
}

// Trigger times are on the table's clock; the controller's on its own.
double DictationController::pressTime(const TriggerPress& press) const {
  const double now = dependencies_.now();
  return dependencies_.triggerClock ? now + (press.at - dependencies_.triggerClock()) : now;
}

void DictationController::performDictationTrigger(const TriggerAction& action,
                                                  const std::optional<TriggerPress>& press) {
  auto& triggers = *dependencies_.dictationTriggers;
  if (press) {
    const auto found = triggers.discardedPresses.find(press->key);
    if (found != triggers.discardedPresses.end() && found->second == *press) return;
  }
  const auto combo = DictationActions::combo(action.action);
  const auto kind = DictationActions::kind(action.action);
  switch (action.kind) {
    case TriggerAction::Kind::beginPending:
      if (!press) return;
      if (state_.kind() != State::Kind::idle || !combo || triggerInputBlocked()) {
        discardDictationTriggerPress(*press);
        return;
      }
      beginHotkeyPress(*combo, pressTime(*press));
      if (!holdPress_) {
        discardDictationTriggerPress(*press);
        return;
      }
      triggers.press = press;
      warmUpStartedAt_ = pressTime(*press);
      return;
    case TriggerAction::Kind::start:
      if (!combo || !kind) return;
      if (*kind == GestureActionKind::whileHeld) {
        if (press) handleTriggerStart(action.action, *combo, *press);
      } else if (*kind == GestureActionKind::toggle) {
        handleTriggerHandsFree(action.action, *combo, press, false);
      }
      return;
    case TriggerAction::Kind::stop:
      handleTriggerStop(action.action, press);
      return;
    case TriggerAction::Kind::toggle:
      if (!combo || !kind) return;
      if (*kind == GestureActionKind::whileHeld) {
        handleTriggerPushToTalkTap(action.action, *combo, press);
      } else if (*kind == GestureActionKind::toggle) {
        handleTriggerHandsFree(action.action, *combo, press, true);
      }
      return;
    case TriggerAction::Kind::fire:
      return;
    case TriggerAction::Kind::cancelPending:
      cancelPendingDictationTrigger(press);
      return;
    case TriggerAction::Kind::requestSubmit:
      // The voice submit gesture is not wired to dictation on this desktop.
      return;
  }
}

// A hold on a push-to-talk key: the pending warm-up of the same press
// becomes a held session, or an idle controller starts one.
void DictationController::handleTriggerStart(const GestureActionID&, HotkeyCombo combo, const TriggerPress& press) {
  auto& triggers = *dependencies_.dictationTriggers;
  const KeyCombo shortcut = KeyComboText::shortcutCombo(press.key);
  if (triggerInputBlocked()) {
    cancelPendingDictationTrigger(press);
    discardDictationTriggerPress(press);
    return;
  }
  if (triggers.press == press && session_.pressMode == DictationPressMode::undecided && holdPress_ &&
      holdPress_->combo == combo && state_.isActive()) {
    session_.heldKey = shortcut;
    session_.stopsOnRelease = true;
    warmUpStartedAt_ = holdPress_->at;
    resolvePressMode(DictationPressMode::holdToTalk);
    return;
  }
  if (state_.kind() != State::Kind::idle) {
    discardDictationTriggerPress(press);
    return;
  }
  holdPress_.reset();
  handlePress(combo, DictationPressSource::hotkey);
  if (state_.kind() == State::Kind::warmingUp) {
    holdPress_ = HoldPress{combo, pressTime(press)};
    triggers.press = press;
    session_.heldKey = shortcut;
    session_.stopsOnRelease = true;
    warmUpStartedAt_ = pressTime(press);
    resolvePressMode(DictationPressMode::holdToTalk);
  }
  if (triggers.press != press) discardDictationTriggerPress(press);
}

void DictationController::handleTriggerStop(const GestureActionID& id, const std::optional<TriggerPress>& press) {
  const auto& triggers = *dependencies_.dictationTriggers;
  if (triggers.activeAction != id || !triggers.press) return;
  if (press && *press != *triggers.press) return;
  if (holdPress_) releaseHeldKey(holdPress_->combo);
}

void DictationController::handleTriggerHandsFree(const GestureActionID& id, HotkeyCombo combo,
                                                 const std::optional<TriggerPress>& press, bool mayStop) {
  auto& triggers = *dependencies_.dictationTriggers;
  bool settled = false;
  if (triggers.press) {
    const bool belongs = !press || *press == *triggers.press || (!mayStop && press->key == triggers.press->key);
    if (belongs && session_.pressMode == DictationPressMode::undecided && state_.isActive()) {
      if (sessionCombo_ != combo) switchSessionMode(sessionMode(combo));
      if (sessionCombo_ == combo && !triggerInputBlocked()) {
        triggers.press.reset();
        holdPress_.reset();
        resolvePressMode(DictationPressMode::secretary);
        return;
      }
      cancelRecording();
      settled = true;
    }
  }
  if (!settled) {
    if (state_.kind() == State::Kind::idle) {
      if (!triggerInputBlocked()) handleSecretaryKey(combo, press ? std::optional(pressTime(*press)) : std::nullopt);
      if (state_.isActive() && session_.pressMode == DictationPressMode::secretary) return;
    } else if (session_.pressMode == DictationPressMode::secretary && state_.kind() != State::Kind::finishing) {
      if (mayStop && triggers.activeAction == id) {
        handleSecretaryKey(*state_.combo(), std::nullopt);
      } else if (press) {
        discardDictationTriggerPress(*press);
      }
      return;
    }
  }
  if (press) {
    discardDictationTriggerPress(*press);
  } else {
    updateTriggerActivity();
  }
}

// A tap on a push-to-talk key toggles a session that does not stop on release.
void DictationController::handleTriggerPushToTalkTap(const GestureActionID& id, HotkeyCombo combo,
                                                     const std::optional<TriggerPress>& press) {
  auto& triggers = *dependencies_.dictationTriggers;
  if (triggers.activeAction == id && !session_.stopsOnRelease) {
    stopHoldToTalk();
    return;
  }
  const bool blocked = triggerInputBlocked();
  bool starts = false;
  if (triggers.press && press && *press == *triggers.press && session_.pressMode == DictationPressMode::undecided &&
      state_.isActive()) {
    if (blocked) {
      cancelPendingDictationTrigger(press);
      return;
    }
    if (sessionCombo_ != combo) switchSessionMode(sessionMode(combo));
    if (sessionCombo_ != combo) {
      cancelPendingDictationTrigger(press);
      return;
    }
    starts = true;
  } else if (state_.kind() == State::Kind::idle && !blocked) {
    handlePress(combo, DictationPressSource::hotkey);
    if (state_.kind() == State::Kind::warmingUp) {
      if (press) warmUpStartedAt_ = pressTime(*press);
      starts = true;
    }
  }
  if (starts) {
    triggers.press.reset();
    holdPress_.reset();
    resolvePressMode(DictationPressMode::holdToTalk);
    return;
  }
  if (press) discardDictationTriggerPress(*press);
}

void DictationController::cancelPendingDictationTrigger(const std::optional<TriggerPress>& press) {
  const auto& pending = dependencies_.dictationTriggers->press;
  if (session_.pressMode != DictationPressMode::undecided || !state_.isActive() || !pending) return;
  if (press && *press != *pending) return;
  journal("надиктовка: жест не распознан — отмена записи");
  const bool secure = dependencies_.secureInputEnabled && dependencies_.secureInputEnabled();
  cancelRecording();
  if (secure) flashSecureInput({});
}

void DictationController::discardDictationTriggerPress(const TriggerPress& press) {
  auto& discarded = dependencies_.dictationTriggers->discardedPresses;
  if (const auto found = discarded.find(press.key); found != discarded.end() && found->second == press) return;
  discarded.insert_or_assign(press.key, press);
  if (dependencies_.triggerActions) dependencies_.triggerActions->hub().noteReleased(press.key, press);
}

}  // namespace zandurex
