// New bindings and blocked actions under a live machine.
#include <algorithm>
#include <map>

#include "triggers/GestureMachine.h"

namespace zandurex {
namespace {

std::map<GestureActionID, std::vector<TriggerBinding>> byAction(const std::vector<TriggerBinding>& bindings) {
  std::map<GestureActionID, std::vector<TriggerBinding>> grouped;
  for (const auto& b : bindings) grouped[b.action].push_back(b);
  return grouped;
}

}  // namespace

std::optional<GestureMachine::FirstTap> GestureMachine::excluding(FirstTap tap, const std::set<GestureActionID>& actions,
                                                                  bool send) const {
  if (tap.tapBinding != none && actions.contains(binding(tap.tapBinding).action)) tap.tapBinding = none;
  if (tap.tapHold && actions.contains(binding(tap.tapHold->binding).action)) tap.tapHold.reset();
  if (send) tap.send.reset();
  if (tap.send && tap.send->tapHold != none && actions.contains(binding(tap.send->tapHold).action))
    tap.send->tapHold = none;
  if (tap.tapBinding == none && !tap.hasWait()) return std::nullopt;
  return tap;
}

TriggerStep GestureMachine::reconfigure(GestureConfig config) {
  effects_.clear();
  const auto before = byAction(config_.bindings);
  const auto after = byAction(config.bindings);
  std::set<GestureActionID> changed;
  for (const auto& [action, bindings] : before) {
    const auto found = after.find(action);
    if (found == after.end() || found->second != bindings) changed.insert(action);
  }
  for (const auto& [action, bindings] : after)
    if (!before.contains(action)) changed.insert(action);

  stopHeld(nullptr, &changed);
  if (pendingPress_) cancelPending(pendingPress_->order);

  std::erase_if(keys_, [&](const auto& entry) {
    return std::none_of(held_.begin(), held_.end(),
                        [&](const auto& held) { return held.second.key.trackingKey() == entry.first; });
  });
  for (auto& [key, press] : keys_) press.phase = Phase{};
  firstTaps_.clear();
  discardedCharacterKeys_.clear();
  pendingCharacterReplay_.reset();
  std::erase_if(toggleChanges_, [&](const auto& entry) { return changed.contains(entry.first); });
  // Kept presses refer to no binding any more (all resolved), so the indices
  // of the old configuration die with it.
  config_ = std::move(config);
  return step(Verdict::pass, std::nullopt);
}

std::optional<TriggerStep> GestureMachine::setBlockedActions(const std::set<GestureActionID>& actions,
                                                             bool blocksSend) {
  if (actions == blockedActions_ && blocksSend == blocksSend_) return std::nullopt;
  effects_.clear();
  std::set<GestureActionID> newlyBlocked;
  for (const auto& action : actions)
    if (!blockedActions_.contains(action)) newlyBlocked.insert(action);
  const bool sendNewlyBlocked = blocksSend && !blocksSend_;
  blockedActions_ = actions;
  blocksSend_ = blocksSend;
  if (newlyBlocked.empty() && !sendNewlyBlocked) return step(Verdict::pass, std::nullopt);

  stopHeld(nullptr, &newlyBlocked);
  if (pendingPress_ && newlyBlocked.contains(pendingPress_->action)) cancelPending(pendingPress_->order);

  std::vector<FirstTap> taps;
  for (const auto& tap : firstTaps_)
    if (auto reduced = excluding(tap, newlyBlocked, sendNewlyBlocked)) taps.push_back(*reduced);
  firstTaps_ = std::move(taps);

  const auto blockedBinding = [&](int index) { return index != none && newlyBlocked.contains(binding(index).action); };
  for (auto it = keys_.begin(); it != keys_.end();) {
    auto& [key, press] = *it;
    auto& phase = press.phase;
    bool remove = false;
    switch (phase.kind) {
      case Phase::Kind::first: {
        auto& slots = phase.bindings;
        if (blockedBinding(slots.hold)) slots.hold = none;
        if (blockedBinding(slots.tap)) slots.tap = none;
        if (blockedBinding(slots.tapHold)) slots.tapHold = none;
        if (sendNewlyBlocked) slots.send.reset();
        remove = slots.empty();
        break;
      }
      case Phase::Kind::second: {
        const auto tap = excluding(phase.second.tap, newlyBlocked, sendNewlyBlocked);
        const auto unmatched = phase.second.unmatchedWait
                                   ? excluding(*phase.second.unmatchedWait, newlyBlocked, sendNewlyBlocked)
                                   : std::nullopt;
        if (tap && tap->hasWait()) {
          phase.second = SecondPress{*tap, unmatched};
        } else {
          remove = true;
          if (unmatched)
            putFirstTap(*unmatched);
          else if (tap)
            putFirstTap(*tap);
        }
        break;
      }
      case Phase::Kind::toggleStop:
        std::erase_if(phase.stops, [&](GestureActionID action) { return newlyBlocked.contains(action); });
        remove = phase.stops.empty();
        break;
      case Phase::Kind::resolved: {
        bool anyNewlyBlocked = false;
        bool allBlocked = true;
        for (const auto& b : config_.bindings) {
          if (!b.matches(press.source.key)) continue;
          anyNewlyBlocked = anyNewlyBlocked || newlyBlocked.contains(b.action);
          allBlocked = allBlocked && actions.contains(b.action);
        }
        const bool stoppedHere = std::any_of(effects_.begin(), effects_.end(), [&](const ActionEffect& effect) {
          return effect.press && effect.press->key.trackingKey() == key;
        });
        const bool stillHolds = std::any_of(held_.begin(), held_.end(),
                                            [&](const auto& held) { return held.second.key.trackingKey() == key; });
        remove = ((anyNewlyBlocked && allBlocked) || stoppedHere) && !stillHolds;
        break;
      }
    }
    it = remove ? keys_.erase(it) : it + 1;
  }
  return step(Verdict::pass, std::nullopt);
}

std::vector<TriggerPress> GestureMachine::heldPresses() const {
  std::vector<TriggerPress> presses;
  for (const auto& [action, press] : held_) presses.push_back(press);
  return presses;
}

bool GestureMachine::hasPolledHold() const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& entry) {
    const auto& key = entry.second.key;
    if (key.isModifierSet()) return true;
    const bool single =
        key.kind() == TriggerKeyID::Kind::modifier || key.kind() == TriggerKeyID::Kind::modifierAnySide;
    return single && std::any_of(config_.bindings.begin(), config_.bindings.end(), [&](const TriggerBinding& b) {
             return b.action == entry.first && b.isIndependent;
           });
  });
}

bool GestureMachine::tracksCharacterPress() const {
  const auto* press = pressOf(TriggerKeyID::key(TriggerKeyID::characterKeyCode));
  return press && press->character.has_value();
}

}  // namespace zandurex
