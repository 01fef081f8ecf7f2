#include "triggers/TriggerHub.h"

#include <algorithm>
#include <string>
#include <thread>

#include "logging/SystemLog.h"
#include "triggers/TriggerFunctionKeys.h"

namespace zandurex {

namespace {

constexpr double releasePollPeriod = 0.1;

void journal(const std::string& line) { SystemLog::write("triggers", LogLevel::info, line); }

std::string_view replayName(Replay replay) { return replay == Replay::downOnly ? "downOnly" : "downAndUp"; }

bool hasKeyCode(const TriggerKeyID& key) {
  return key.kind() == TriggerKeyID::Kind::key || key.kind() == TriggerKeyID::Kind::combo;
}

bool isSpace(const TriggerKeyID& key) { return hasKeyCode(key) && key.keyCode() == TriggerKeyID::characterKeyCode; }

}  // namespace

std::string_view resetReasonName(TriggerResetReason reason) {
  switch (reason) {
    case TriggerResetReason::secureInput: return "secureInput";
    case TriggerResetReason::shortcutRecording: return "shortcutRecording";
    case TriggerResetReason::tapDisabled: return "tapDisabled";
    case TriggerResetReason::releasePollMissed: return "releasePollMissed";
  }
  return "";
}

const TriggerStep& TriggerHub::ignored() {
  static const TriggerStep step{};
  return step;
}

std::shared_ptr<TriggerHub> TriggerHub::make(Parameters parameters) {
  return std::shared_ptr<TriggerHub>(new TriggerHub(std::move(parameters)));
}

TriggerHub::TriggerHub(Parameters parameters) : parameters_(std::move(parameters)) {}

TriggerHub::~TriggerHub() {
  AdapterList adapters;
  state_.withLock([&](State& state) {
    if (state.timer) state.timer->handle->cancel();
    if (state.installation) adapters = state.installation->adapters;
  });
  if (adapters.empty()) return;
  auto stopAll = [adapters = std::move(adapters)] {
    for (auto adapter = adapters.rbegin(); adapter != adapters.rend(); ++adapter) (*adapter)->stop();
  };
  if (std::this_thread::get_id() == mainThread_) {
    stopAll();
    return;
  }
  // The last reference went on a tap thread, inside its sink: stopping the
  // tap there would wait for the thread itself.
  (void)parameters_.timers->schedule(0, std::move(stopAll));
}

std::optional<GestureConfig> TriggerHub::configuration() const {
  return state_.withLock([](const State& state) -> std::optional<GestureConfig> {
    if (!state.installation) return std::nullopt;
    return state.installation->config;
  });
}

bool TriggerHub::isKeyDown(std::uint32_t keyCode) const {
  return state_.withLock([&](const State& state) { return state.pressedKeyCodes.contains(keyCode); });
}

TriggerAdapter::Sink TriggerHub::makeSink(std::uint64_t installation, const std::shared_ptr<TriggerAdapter>& adapter) {
  return [hub = weak_from_this(), weakAdapter = std::weak_ptr(adapter), installation](const TriggerInput& input) {
    const auto self = hub.lock();
    const auto from = weakAdapter.lock();
    if (!self || !from) return ignored();
    return self->receive(input, from, installation);
  };
}

TriggerStep TriggerHub::receive(const TriggerInput& input, const std::shared_ptr<TriggerAdapter>& from,
                                std::uint64_t installation) {
  bool drain = false;
  TriggerStep answer = state_.withLock([&](State& state) -> TriggerStep {
    if (!parameters_.acceptsInput()) return ignored();
    if (!state.installation || state.installation->id != installation) return ignored();
    const auto& adapters = state.installation->adapters;
    if (std::find(adapters.begin(), adapters.end(), from) == adapters.end()) return ignored();

    const auto* event = std::get_if<KeyEvent>(&input);
    if (event != nullptr && hasKeyCode(event->key)) {
      if (event->phase == KeyPhase::down) state.pressedKeyCodes.insert(event->key.keyCode());
      else state.pressedKeyCodes.erase(event->key.keyCode());
    }
    drain = synchronizeSecureInput(state);
    TriggerStep step = state.installation->machine.handle(input, parameters_.clock());
    const auto owner = takeReplayOwner(state, step.replay);
    if (event != nullptr && isSpace(event->key)) {
      if (event->phase == KeyPhase::up) {
        state.replayOwner.reset();
      } else if (!event->isRepeat && event->key.isCharacterKey() && step.verdict == Verdict::swallow &&
                 !state.replayOwner) {
        state.replayOwner = from;
      }
    }
    armTimer(state, step.nextDeadline);
    drain = enqueue(state, step) || drain;
    if (step.replay && owner != from) {
      if (owner) owner->deliver(*step.replay);
      step.replay.reset();
    }
    return step;
  });
  if (drain) drainActions();
  return answer;
}

std::shared_ptr<TriggerAdapter> TriggerHub::takeReplayOwner(State& state, const std::optional<Replay>& replay) {
  if (!replay) return nullptr;
  auto owner = std::move(state.replayOwner);
  state.replayOwner.reset();
  if (!owner) journal("надиктовка: воспроизведение Пробела " + std::string(replayName(*replay)) + " без активного перехвата");
  return owner;
}

void TriggerHub::deliverReplay(State& state, const std::optional<Replay>& replay) {
  const auto owner = takeReplayOwner(state, replay);
  if (owner) owner->deliver(*replay);
}

bool TriggerHub::enqueue(State& state, const TriggerStep& step) {
  if (step.actions.empty()) return false;
  std::vector<Delivery> batch;
  batch.reserve(step.actions.size());
  for (std::size_t index = 0; index < step.actions.size(); ++index)
    batch.push_back(parameters_.prepareDelivery(step.actions[index], step.pressForActionAt(index)));
  state.actionBatches.push_back(std::move(batch));
  if (state.isDraining) return false;
  state.isDraining = true;
  return true;
}

void TriggerHub::drainActions() {
  for (;;) {
    std::vector<Delivery> batch;
    const bool empty = state_.withLock([&](State& state) {
      if (state.actionBatches.empty()) {
        state.isDraining = false;
        return true;
      }
      batch = std::move(state.actionBatches.front());
      state.actionBatches.pop_front();
      return false;
    });
    if (empty) return;
    for (const auto& delivery : batch) delivery();
  }
}

void TriggerHub::armTimer(State& state, std::optional<double> deadline) {
  std::optional<double> effective = deadline;
  if (state.installation && state.installation->machine.hasPolledHold()) {
    if (!state.heldReleasePollAt) state.heldReleasePollAt = parameters_.clock() + releasePollPeriod;
    effective = deadline ? std::min(*deadline, *state.heldReleasePollAt) : *state.heldReleasePollAt;
  } else {
    state.heldReleasePollAt.reset();
  }
  if (state.timer && effective && *effective == state.timer->deadline) return;
  if (state.timer) state.timer->handle->cancel();
  state.timer.reset();
  if (!effective) return;
  const std::uint64_t id = ++lastId_;
  auto handle = parameters_.timers->schedule(*effective, [hub = weak_from_this(), id] {
    if (const auto self = hub.lock()) self->tick(id);
  });
  state.timer = ScheduledTimer{id, *effective, std::move(handle)};
}

bool TriggerHub::canCheckHeld(const TriggerKeyID& key) const {
  return key.kind() != TriggerKeyID::Kind::key || TriggerFunctionKeys::contains(key.keyCode());
}

void TriggerHub::tick(std::uint64_t timer) {
  bool drain = false;
  state_.withLock([&](State& state) {
    if (!state.timer || state.timer->id != timer) return;
    state.timer->handle->cancel();
    state.timer.reset();
    if (!parameters_.acceptsInput()) return;
    const double now = parameters_.clock();
    if (state.heldReleasePollAt && now >= *state.heldReleasePollAt) state.heldReleasePollAt.reset();
    drain = synchronizeSecureInput(state);
    if (!state.installation) return;
    auto& installation = *state.installation;
    const TriggerStep step = installation.machine.tick(now, [&](const TriggerPress& press) {
      if (!canCheckHeld(press.key) || parameters_.heldCheck(press.key)) return false;
      if (press.key.isModifier())
        for (const auto& adapter : installation.adapters) adapter->forgetHeldPress(press);
      return true;
    });
    drain = finishStep(state, step) || drain;
  });
  if (drain) drainActions();
}

bool TriggerHub::finishStep(State& state, const TriggerStep& step) {
  deliverReplay(state, step.replay);
  armTimer(state, step.nextDeadline);
  return enqueue(state, step);
}

bool TriggerHub::synchronizeSecureInput(State& state) {
  const bool secure = state.secureInput || parameters_.isSecureInput();
  std::set<GestureActionID> blocked = state.unavailableActions;
  if (secure) blocked.insert(state.blockedBySecureInput.begin(), state.blockedBySecureInput.end());
  if (!state.installation) return false;
  auto& machine = state.installation->machine;
  const auto step = machine.setBlockedActions(blocked, secure);
  if (!step) return false;
  if (!machine.tracksCharacterPress() && state.replayOwner) {
    state.replayOwner->discardPending();
    state.replayOwner.reset();
  }
  return finishStep(state, *step);
}

void TriggerHub::setSecureInput(bool on, const std::set<GestureActionID>& blocked,
                                const std::set<GestureActionID>& unavailable) {
  const bool drain = state_.withLock([&](State& state) {
    state.secureInput = on;
    state.blockedBySecureInput = blocked;
    state.unavailableActions = unavailable;
    return synchronizeSecureInput(state);
  });
  if (drain) drainActions();
}

void TriggerHub::refreshSecureInput() {
  const bool drain = state_.withLock([&](State& state) { return synchronizeSecureInput(state); });
  if (drain) drainActions();
}

TriggerStep TriggerHub::setActive(const std::set<GestureActionID>& actions, std::optional<double> sendWindowUntil) {
  bool drain = false;
  TriggerStep answer = state_.withLock([&](State& state) -> TriggerStep {
    state.context = Context{actions, sendWindowUntil};
    if (!state.installation) return ignored();
    TriggerStep step = state.installation->machine.setActive(actions, sendWindowUntil);
    state.installation->context = state.context;
    drain = finishStep(state, step);
    return step;
  });
  if (drain) drainActions();
  return answer;
}

void TriggerHub::reset(TriggerResetReason reason) {
  journal("надиктовка: сброс жестов — " + std::string(resetReasonName(reason)));
  const bool drain = state_.withLock([&](State& state) {
    if (state.timer) state.timer->handle->cancel();
    state.timer.reset();
    state.heldReleasePollAt.reset();
    state.replayOwner.reset();
    if (!state.installation) return false;
    const TriggerStep step = state.installation->machine.reset(parameters_.clock());
    for (const auto& adapter : state.installation->adapters) adapter->discardPending();
    return enqueue(state, step);
  });
  if (drain) drainActions();
}

void TriggerHub::noteReleased(const TriggerKeyID& key, const std::optional<TriggerPress>& discarding) {
  const bool drain = state_.withLock([&](State& state) {
    if (discarding) {
      if (!state.installation) return false;
      return finishStep(state, state.installation->machine.discardPress(*discarding));
    }
    bool drains = synchronizeSecureInput(state);
    const double now = parameters_.clock();
    if (!state.installation) return drains;
    const KeyEvent release{key, KeyPhase::up, now, false, std::nullopt};
    const bool releasedSpace = isSpace(key);
    TriggerStep step = state.installation->machine.handle(release, now);
    // The Space is up now, so a replay of its press types its release too.
    if (releasedSpace && step.replay == Replay::downOnly) step.replay = Replay::downAndUp;
    drains = finishStep(state, step) || drains;
    if (releasedSpace) state.replayOwner.reset();
    return drains;
  });
  if (drain) drainActions();
}

}  // namespace zandurex
