#include <algorithm>
#include <string>

#include "diagnostics/ExceptionText.h"
#include "hotkeys/KeyComboText.h"
#include "logging/SystemLog.h"
#include "triggers/TriggerHub.h"

namespace zandurex {

namespace {

SystemFailure reasonOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const SystemFailure& failure) {
    return failure;
  } catch (...) {
    return SystemFailure::notAvailable(exceptionText(error));
  }
}

}  // namespace

TriggerHub::RollbackFailure::RollbackFailure(std::exception_ptr configurationError, std::exception_ptr rollbackError)
    : std::runtime_error("configuration failed (" + exceptionText(configurationError) + "), rollback failed (" +
                         exceptionText(rollbackError) + ")"),
      configurationError(std::move(configurationError)),
      rollbackError(std::move(rollbackError)) {}

void TriggerHub::configure(const GestureConfig& config, const AdapterList& adapters) {
  std::optional<Installation> old;
  state_.withLock([&](State& state) {
    old = std::move(state.installation);
    state.installation.reset();
    if (state.timer) state.timer->handle->cancel();
    state.timer.reset();
    state.heldReleasePollAt.reset();
    state.replayOwner.reset();
  });
  AdapterList everyAdapter = old ? old->adapters : AdapterList{};
  for (const auto& adapter : adapters)
    if (std::find(everyAdapter.begin(), everyAdapter.end(), adapter) == everyAdapter.end())
      everyAdapter.push_back(adapter);
  for (const auto& adapter : everyAdapter) adapter->discardPending();
  if (old)
    for (auto adapter = old->adapters.rbegin(); adapter != old->adapters.rend(); ++adapter) (*adapter)->stop();

  Refusals refusals;
  std::exception_ptr configurationError;
  try {
    install(config, adapters, old ? &*old : nullptr, refusals);
  } catch (...) {
    configurationError = std::current_exception();
  }
  if (!configurationError) {
    record(refusals);
    return;
  }
  if (!old) {
    record(refusals);
    std::rethrow_exception(configurationError);
  }
  Refusals rollbackRefusals;
  try {
    install(old->config, old->adapters, &*old, rollbackRefusals);
  } catch (...) {
    const auto rollbackError = std::current_exception();
    const bool drain = state_.withLock([&](State& state) {
      GestureMachine machine = old->machine;
      return enqueue(state, machine.reset(parameters_.clock()));
    });
    if (drain) drainActions();
    record(rollbackRefusals);
    record(refusals);
    throw RollbackFailure(configurationError, rollbackError);
  }
  record(rollbackRefusals);
  record(refusals);
  std::rethrow_exception(configurationError);
}

void TriggerHub::install(const GestureConfig& config, const AdapterList& adapters, const Installation* replacing,
                         Refusals& refusals) {
  const std::uint64_t id = ++lastId_;
  AdapterList started;
  std::exception_ptr firstError;
  for (const auto& adapter : adapters) {
    const auto rows = adapter->registrationRows();
    if (parameters_.refusalLog != nullptr)
      for (const auto& row : rows) parameters_.refusalLog->clear(row.actionKey);
    try {
      adapter->start(makeSink(id, adapter));
      started.push_back(adapter);
    } catch (...) {
      const auto error = std::current_exception();
      adapter->stop();
      if (!firstError) firstError = error;
      SystemLog::write("triggers", LogLevel::info,
                       "надиктовка: адаптер " + adapter->name() + " не встал — " + exceptionText(error));
      for (const auto& row : rows) refusals.push_back({row, reasonOf(error)});
    }
  }
  if (started.empty() && firstError) std::rethrow_exception(firstError);

  GestureConfig installed = withoutRefused(config, refusals);
  bool drain = state_.withLock([&](State& state) {
    GestureMachine machine = replacing != nullptr ? replacing->machine : GestureMachine(installed);
    const TriggerStep step = machine.reconfigure(installed);
    if (replacing == nullptr || replacing->context != state.context)
      machine.setActive(state.context.actions, state.context.sendWindowUntil);
    const auto held = machine.heldPresses();
    for (const auto& adapter : started) adapter->resumeHeldPresses(held);
    state.installation = Installation{id, installed, started, std::move(machine), state.context};
    const bool drains = finishStep(state, step);
    return synchronizeSecureInput(state) || drains;
  });
  if (drain) drainActions();
}

GestureConfig TriggerHub::withoutRefused(const GestureConfig& config, const Refusals& refusals) {
  const auto refusedBinding = [&](const TriggerBinding& binding) {
    return std::any_of(refusals.begin(), refusals.end(), [&](const RefusedRegistration& refusal) {
      return refusal.row.key == binding.key && refusal.row.action == binding.action;
    });
  };
  std::vector<TriggerBinding> bindings;
  for (const auto& binding : config.bindings)
    if (!refusedBinding(binding)) bindings.push_back(binding);
  auto send = config.send;
  if (send && std::any_of(refusals.begin(), refusals.end(), [&](const RefusedRegistration& refusal) {
        return refusal.row.key == send->key && !refusal.row.action;
      }))
    send.reset();
  auto groups = config.actionGroups;
  for (const auto& binding : config.bindings)
    if (binding.group && !groups.contains(binding.action)) groups.emplace(binding.action, *binding.group);
  return GestureConfig(std::move(bindings), config.tapGapMs, send, std::move(groups), config.independentToggles);
}

void TriggerHub::record(const Refusals& refusals) const {
  if (parameters_.refusalLog == nullptr) return;
  for (const auto& refusal : refusals)
    parameters_.refusalLog->record({refusal.row.actionKey, KeyComboText::displayString(refusal.row.combo), refusal.reason});
}

}  // namespace zandurex
