#include "Triggers/TriggerActionTable.h"

#include <algorithm>

#include "diagnostics/ExceptionText.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "logging/SystemLog.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

namespace zandurex {

std::shared_ptr<TriggerActionTable> TriggerActionTable::make(Parameters parameters) {
  std::shared_ptr<TriggerActionTable> table(new TriggerActionTable(std::move(parameters)));
  table->parameters_.center.onRecordingChange = [weak = std::weak_ptr(table)] {
    if (const auto alive = weak.lock()) alive->observeShortcutRecording();
  };
  return table;
}

TriggerActionTable::TriggerActionTable(Parameters parameters) : parameters_(std::move(parameters)) {}

TriggerHubControl& TriggerActionTable::hub() {
  if (hub_) return *hub_;
  if (parameters_.makeHub) {
    hub_ = parameters_.makeHub(makeDelivery());
  } else {
    hub_ = TriggerHub::make({
        makeDelivery(),
        parameters_.clock,
        std::make_unique<MainQueueTriggerTimers>(parameters_.queue, parameters_.clock),
        parameters_.heldCheck,
        [] { return !HotkeyRecordingState::isRecording(); },
        &parameters_.center.refusalLog(),
        parameters_.isSecureInput,
    });
  }
  return *hub_;
}

void TriggerActionTable::put(const GestureActionID& id, const std::vector<TriggerBinding>& bindings, Handlers handlers) {
  const auto previous = bindings_.find(id);
  const bool known = previous != bindings_.end();
  const bool unchanged = known && previous->second == bindings;
  bindings_[id] = bindings;
  if (unchanged) {
    // The slot keeps its identity, so what was prepared against it still arrives.
    const bool kept = routing_->withLock([&](Routing& routing) {
      const auto found = routing.slotsByAction.find(id);
      if (found == routing.slotsByAction.end()) return false;
      found->second->handlers = handlers;
      return true;
    });
    if (kept) return;
  }
  if (!known) order_.push_back(id);
  auto slot = std::make_shared<Slot>(Slot{std::move(handlers)});
  routing_->withLock([&](Routing& routing) { routing.slotsByAction[id] = std::move(slot); });
}

void TriggerActionTable::updateRegistrations(const std::vector<Registration>& registrations,
                                             const std::vector<GestureActionID>& removing) {
  for (const auto& registration : registrations) put(registration.id, registration.bindings, registration.handlers);
  std::set<GestureActionID> removed;
  for (const auto& id : removing)
    if (bindings_.contains(id)) removed.insert(id);
  if (registrations.empty() && removed.empty()) return;
  for (const auto& id : removed) {
    bindings_.erase(id);
    groups_.erase(id);
  }
  std::erase_if(order_, [&](const GestureActionID& id) { return removed.contains(id); });
  reconfigure();
  // Only once the hub holds the configuration without them.
  routing_->withLock([&](Routing& routing) {
    for (const auto& id : removed) routing.slotsByAction.erase(id);
  });
}

void TriggerActionTable::replace(const std::vector<GestureActionID>& ids, const GestureConfig& configuration,
                                 std::function<void()> onSubmit,
                                 const std::function<Handlers(const GestureActionID&)>& handlers) {
  for (const auto& id : ids) {
    if (const auto group = configuration.actionGroups.find(id); group != configuration.actionGroups.end())
      groups_[id] = group->second;
    else
      groups_.erase(id);
    std::vector<TriggerBinding> bindings;
    std::copy_if(configuration.bindings.begin(), configuration.bindings.end(), std::back_inserter(bindings),
                 [&](const TriggerBinding& binding) { return binding.action == id; });
    put(id, bindings, handlers(id));
  }
  tapGapMs_ = configuration.tapGapMs;
  send_ = configuration.send;
  onSubmit_ = std::move(onSubmit);
  reconfigure();
}

void TriggerActionTable::remove(const std::vector<GestureActionID>& ids, bool removesSend) {
  if (removesSend) {
    if (sendWindowUntil_) {
      sendWindowUntil_.reset();
      raiseSendRevision();
      updateActivity(true);
    }
    send_.reset();
    onSubmit_ = nullptr;
  }
  updateRegistrations({}, ids);
}

void TriggerActionTable::setSendWindow(std::optional<double> until) {
  if (until == sendWindowUntil_) return;
  sendWindowUntil_ = until;
  raiseSendRevision();
  updateActivity(true);
}

void TriggerActionTable::raiseSendRevision() {
  routing_->withLock([](Routing& routing) { ++routing.sendRevision; });
}

void TriggerActionTable::reconfigure() {
  std::vector<TriggerBinding> bindings;
  for (const auto& id : order_) {
    const auto& own = bindings_.at(id);
    bindings.insert(bindings.end(), own.begin(), own.end());
  }
  const GestureConfig config(std::move(bindings), tapGapMs_, send_, groups_);
  updateSecureInputPolicy();
  const auto adapters = parameters_.makeAdapters
                            ? parameters_.makeAdapters(config)
                            : adapterSetup.makeAdapters(config, blockedActions(), parameters_.center,
                                                        parameters_.clock, tapDisabledHandler());
  try {
    hub().configure(config, adapters);
  } catch (...) {
    SystemLog::write("triggers", LogLevel::info,
                     "жесты: не удалось обновить клавиши — " + exceptionText(std::current_exception()));
  }
  updateSecureInputPolicy();
  updateActivity(false);
}

std::set<GestureActionID> TriggerActionTable::blockedActions() const {
  std::set<GestureActionID> blocked;
  for (const auto& id : order_)
    if (const auto found = slot(id); found && found->handlers.blockedBySecureInput) blocked.insert(id);
  return blocked;
}

std::shared_ptr<TriggerActionTable::Slot> TriggerActionTable::slot(const GestureActionID& id) const {
  return routing_->withLock([&](const Routing& routing) -> std::shared_ptr<Slot> {
    const auto found = routing.slotsByAction.find(id);
    return found == routing.slotsByAction.end() ? nullptr : found->second;
  });
}

void TriggerActionTable::updateSecureInputPolicy() {
  std::set<GestureActionID> unavailable;
  if (const auto installed = hub().configuration())
    for (const auto& binding : installed->bindings)
      if (!bindings_.contains(binding.action)) unavailable.insert(binding.action);
  hub().setSecureInput(false, blockedActions(), unavailable);
}

void TriggerActionTable::updateActivity(bool force) {
  std::vector<GestureActionID> active;
  for (const auto& id : order_)
    if (const auto found = slot(id); found && found->handlers.isActive()) active.push_back(id);
  if (!force && active == active_) return;
  active_ = active;
  (void)hub().setActive(std::set<GestureActionID>(active.begin(), active.end()), sendWindowUntil_);
}

void TriggerActionTable::observeShortcutRecording() {
  const bool recording = HotkeyRecordingState::isRecording();
  if (recording == recordingShortcut_) return;
  recordingShortcut_ = recording;
  if (recording) hub().reset(TriggerResetReason::shortcutRecording);
  if (adapterSetup.onRecordingChange) adapterSetup.onRecordingChange(recording);
}

std::function<void()> TriggerActionTable::tapDisabledHandler() {
  const std::weak_ptr<TriggerHub> ownHub = std::dynamic_pointer_cast<TriggerHub>(hub_);
  const bool hubCaptured = !ownHub.expired();
  return [probe = parameters_.isSecureInput, ownHub, hubCaptured, weak = weak_from_this(), &queue = parameters_.queue] {
    if (const auto hub = ownHub.lock()) {
      if (probe()) hub->refreshSecureInput();
      else hub->reset(TriggerResetReason::tapDisabled);
    }
    queue.post([weak, hubCaptured] {
      const auto table = weak.lock();
      if (!table) return;
      if (!hubCaptured) table->hub().reset(TriggerResetReason::tapDisabled);
      if (table->adapterSetup.onTapDisabled) table->adapterSetup.onTapDisabled();
    });
  };
}

TriggerActionTable::PrepareDelivery TriggerActionTable::makeDelivery() {
  return [weak = weak_from_this(), routing = routing_, &queue = parameters_.queue](
             const TriggerAction& action, const std::optional<TriggerPress>& press) -> Delivery {
    std::shared_ptr<Slot> slot;
    std::uint64_t revision = 0;
    routing->withLock([&](const Routing& state) {
      if (action.kind != TriggerAction::Kind::requestSubmit)
        if (const auto found = state.slotsByAction.find(action.action); found != state.slotsByAction.end()) slot = found->second;
      revision = state.sendRevision;
    });
    return [weak, &queue, action, press, slot, revision] {
      queue.post([weak, action, press, slot, revision] {
        if (const auto table = weak.lock()) table->perform(action, press, slot, revision);
      });
    };
  };
}

void TriggerActionTable::perform(const TriggerAction& action, const std::optional<TriggerPress>& press,
                                 const std::shared_ptr<Slot>& prepared, std::uint64_t sendRevision) {
  using Kind = TriggerAction::Kind;
  const bool recording = HotkeyRecordingState::isRecording();
  switch (action.kind) {
    case Kind::requestSubmit: {
      const bool current = routing_->withLock([&](const Routing& routing) { return routing.sendRevision == sendRevision; });
      if (current && !parameters_.isSecureInput() && !recording && onSubmit_) onSubmit_();
      return;
    }
    // Whatever was started can always be ended, by the handlers it was started with.
    case Kind::cancelPending:
      if (prepared) prepared->handlers.cancelPending(press);
      return;
    case Kind::stop:
      if (prepared) prepared->handlers.stop(press);
      return;
    default:
      break;
  }
  if (!prepared || slot(action.action) != prepared || recording) return;
  if (prepared->handlers.blockedBySecureInput && parameters_.isSecureInput()) return;
  if (action.kind == Kind::beginPending) {
    if (press) prepared->handlers.beginPending(*press);
    return;
  }
  if (onHotkeyFired && action.action != HotkeyBindings::hoverHoldAction()) onHotkeyFired(action);
  if (action.kind == Kind::start) prepared->handlers.start(press);
  else if (action.kind == Kind::toggle) prepared->handlers.toggle(press);
  else prepared->handlers.fire();
}

}  // namespace zandurex
