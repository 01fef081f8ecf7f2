// What runs, whether a binding may start, and how running toggles and held
// actions stop.
#include <algorithm>

#include "triggers/GestureMachine.h"

namespace zandurex {

GestureMachine::ToggleChange* GestureMachine::toggleChange(GestureActionID action) {
  for (auto& [id, change] : toggleChanges_)
    if (id == action) return &change;
  return nullptr;
}

const GestureMachine::ToggleChange* GestureMachine::toggleChange(GestureActionID action) const {
  for (const auto& [id, change] : toggleChanges_)
    if (id == action) return &change;
  return nullptr;
}

void GestureMachine::eraseToggleChange(GestureActionID action) {
  std::erase_if(toggleChanges_, [&](const auto& entry) { return entry.first == action; });
}

bool GestureMachine::isHeld(GestureActionID action) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& entry) { return entry.first == action; });
}

bool GestureMachine::isRunningToggle(GestureActionID action) const {
  if (const auto* change = toggleChange(action)) return change->started;
  return active_.contains(action);
}

std::vector<GestureActionID> GestureMachine::runningToggles() const {
  std::vector<GestureActionID> running;
  for (const auto& action : active_)
    if (isRunningToggle(action)) running.push_back(action);
  for (const auto& [action, change] : toggleChanges_)
    if (change.started && !active_.contains(action)) running.push_back(action);
  return running;
}

const std::string* GestureMachine::groupOf(GestureActionID action) const {
  if (const auto found = config_.actionGroups.find(action); found != config_.actionGroups.end()) return &found->second;
  for (const auto& b : config_.bindings)
    if (b.action == action && b.group) return &*b.group;
  return nullptr;
}

bool GestureMachine::canStart(const TriggerBinding& b) const {
  if (isBlocked(b.action)) return false;
  const auto ownFound = config_.actionGroups.find(b.action);
  const std::string* own = ownFound != config_.actionGroups.end() ? &ownFound->second : (b.group ? &*b.group : nullptr);
  const auto conflicts = [&](GestureActionID other) {
    if (other == b.action) return true;
    const auto* group = groupOf(other);
    return own && group && *own == *group;
  };
  for (const auto& [action, press] : held_)
    if (conflicts(action)) return false;
  for (const auto& action : active_)
    if (isRunningToggle(action) && conflicts(action)) return false;
  for (const auto& [action, change] : toggleChanges_)
    if (change.started && conflicts(action)) return false;
  return true;
}

bool GestureMachine::canComplete(const TriggerBinding& b, const TriggerKeyID& key) const {
  return canStart(b) || !deferredToggleStops(b, key).empty();
}

bool GestureMachine::canOfferSend() const {
  for (const auto& [action, press] : held_) {
    const bool independent = std::any_of(config_.bindings.begin(), config_.bindings.end(),
                                         [&](const TriggerBinding& b) { return b.action == action && b.isIndependent; });
    if (!independent) return false;
  }
  for (const auto& action : active_)
    if (isRunningToggle(action) && !config_.independentToggles.contains(action)) return false;
  for (const auto& [action, change] : toggleChanges_)
    if (change.started && !config_.independentToggles.contains(action)) return false;
  return true;
}

bool GestureMachine::hasIndependentGesture(const TriggerKeyID& key) const {
  return std::any_of(config_.bindings.begin(), config_.bindings.end(), [&](const TriggerBinding& b) {
    return b.isIndependent && !isBlocked(b.action) && b.matches(key);
  });
}

template <class Covers>
std::vector<GestureActionID> GestureMachine::toggleStopsUsing(Covers covers,
                                                              std::optional<std::int64_t> exceptStartedAt) const {
  std::vector<GestureActionID> stops;
  if (active_.empty() && toggleChanges_.empty()) return stops;
  for (const auto& action : runningToggles()) {
    if (exceptStartedAt) {
      const auto* change = toggleChange(action);
      if (change && change->started && change->tapGapDeadline == exceptStartedAt) continue;
    }
    if (isBlocked(action) || isHeld(action) || !covers(action)) continue;
    stops.push_back(action);
  }
  std::sort(stops.begin(), stops.end());
  return stops;
}

std::vector<GestureActionID> GestureMachine::toggleStops(const TriggerKeyID& key, std::int64_t at) const {
  if (hasIndependentGesture(key)) return {};
  return toggleStopsUsing(
      [&](GestureActionID action) {
        return std::any_of(config_.bindings.begin(), config_.bindings.end(), [&](const TriggerBinding& b) {
          return !b.isIndependent && !isBlocked(b.action) && b.isToggleLike() && b.matches(key) &&
                 (b.action == action || b.alsoStops.contains(action));
        });
      },
      at);
}

std::vector<GestureActionID> GestureMachine::deferredToggleStops(const TriggerBinding& b,
                                                                 const TriggerKeyID& key) const {
  if (isBlocked(b.action) || !b.isToggleLike()) return {};
  if (b.isIndependent) {
    if (isRunningToggle(b.action)) return {b.action};
    return {};
  }
  if (!hasIndependentGesture(key)) return {};
  return toggleStopsUsing([&](GestureActionID action) { return b.action == action || b.alsoStops.contains(action); },
                          std::nullopt);
}

void GestureMachine::stopToggles(const std::vector<GestureActionID>& actions, const TriggerPress& press) {
  std::vector<GestureActionID> kept;
  for (const auto& action : actions) {
    if (!isRunningToggle(action)) continue;
    kept.push_back(action);
    if (active_.contains(action)) {
      if (auto* change = toggleChange(action))
        *change = ToggleChange{};
      else
        toggleChanges_.emplace_back(action, ToggleChange{});
    } else {
      eraseToggleChange(action);
    }
  }
  forgetToggleStops(kept);
  for (const auto& action : kept) emit(TriggerAction::Kind::toggle, action, press);
}

void GestureMachine::stopHeld(const TriggerKeyID* key, const std::set<GestureActionID>* actions) {
  const auto selected = [&](const std::pair<GestureActionID, TriggerPress>& entry) {
    return (!key || entry.second.key.trackingKey() == *key) && (!actions || actions->contains(entry.first));
  };
  if (std::none_of(held_.begin(), held_.end(), selected)) return;
  // Stable partition keeps the survivors in place; the stopped ones are
  // ordered by press time, then action.
  const auto firstStopped = std::stable_partition(held_.begin(), held_.end(), [&](const auto& e) { return !selected(e); });
  std::sort(firstStopped, held_.end(), [](const auto& lhs, const auto& rhs) {
    if (lhs.second.at != rhs.second.at) return lhs.second.at < rhs.second.at;
    return lhs.first < rhs.first;
  });
  for (auto it = firstStopped; it != held_.end(); ++it) emit(TriggerAction::Kind::stop, it->first, it->second);
  held_.erase(firstStopped, held_.end());
}

void GestureMachine::cancelPending(std::int64_t order) {
  if (!pendingPress_ || pendingPress_->order != order) return;
  const auto pending = *pendingPress_;
  pendingPress_.reset();
  emit(TriggerAction::Kind::cancelPending, pending.action, pending.press);
}

void GestureMachine::completeStart(const TriggerBinding& b, std::int64_t order, ActionEffect effect) {
  if (pendingPress_ && pendingPress_->order != order) {
    const auto* pendingGroup = groupOf(pendingPress_->action);
    const auto* group = groupOf(b.action);
    if (pendingPress_->action == b.action || (pendingGroup && group && *pendingGroup == *group))
      cancelPending(pendingPress_->order);
  } else {
    pendingPress_.reset();
  }
  effects_.push_back(effect);
}

void GestureMachine::forgetToggleStops(const std::vector<GestureActionID>& stopped) {
  if (stopped.empty()) return;
  for (auto& [key, press] : keys_) {
    if (press.phase.kind != Phase::Kind::toggleStop) continue;
    auto& list = press.phase.stops;
    std::erase_if(list, [&](GestureActionID action) {
      return std::find(stopped.begin(), stopped.end(), action) != stopped.end();
    });
    if (list.empty()) press.phase = Phase{};
  }
}

void GestureMachine::resolvePendingExternally(std::int64_t order) {
  pendingPress_.reset();
  std::erase_if(firstTaps_, [&](const FirstTap& tap) { return tap.order == order; });
  for (auto& [key, press] : keys_) {
    const auto pressOrder = press.phase.kind == Phase::Kind::second ? press.phase.second.tap.order : press.order;
    if (pressOrder == order) press.phase = Phase{};
  }
}

TriggerStep GestureMachine::setActive(const std::set<GestureActionID>& active, std::optional<double> sendWindowUntil) {
  effects_.clear();
  std::vector<GestureActionID> stopped;
  for (const auto& action : runningToggles())
    if (!active.contains(action)) stopped.push_back(action);
  active_ = active;
  std::erase_if(toggleChanges_,
                [&](const auto& entry) { return !entry.second.started || !active.contains(entry.first); });
  forgetToggleStops(stopped);

  const auto sharesGroupWithOther = [&](GestureActionID action, const std::string* group) {
    return group && std::any_of(active.begin(), active.end(), [&](GestureActionID other) {
             const auto* otherGroup = groupOf(other);
             return other != action && otherGroup && *otherGroup == *group;
           });
  };
  std::erase_if(held_, [&](const auto& entry) { return sharesGroupWithOther(entry.first, groupOf(entry.first)); });

  if (pendingPress_) {
    const auto* pendingGroup = groupOf(pendingPress_->action);
    const bool settled = std::any_of(active.begin(), active.end(), [&](GestureActionID action) {
      const auto* group = groupOf(action);
      return action == pendingPress_->action || (pendingGroup && group && *group == *pendingGroup);
    });
    if (settled) resolvePendingExternally(pendingPress_->order);
  }
  updateSendWindow(sendWindowUntil);
  return step(Verdict::pass, std::nullopt);
}

TriggerStep GestureMachine::discardPress(const TriggerPress& press) {
  effects_.clear();
  if (pendingPress_ && pendingPress_->press == press) pendingPress_.reset();
  std::erase_if(held_, [&](const auto& entry) { return entry.second == press; });
  for (std::size_t i = 0; i < toggleChanges_.size();) {
    const auto [action, change] = toggleChanges_[i];
    if (!change.started || !(change.press == press)) {
      ++i;
      continue;
    }
    if (active_.contains(action))
      toggleChanges_[i++].second = ToggleChange{};
    else
      toggleChanges_.erase(toggleChanges_.begin() + static_cast<std::ptrdiff_t>(i));
    forgetToggleStops({action});
  }
  std::erase_if(firstTaps_, [&](const FirstTap& tap) { return tap.source == press; });

  const auto tracking = press.key.trackingKey();
  const auto found =
      std::find_if(keys_.begin(), keys_.end(), [&](const auto& entry) { return entry.first == tracking; });
  if (found != keys_.end()) {
    auto& recorded = found->second;
    if (recorded.source == press) {
      if (recorded.character && *recorded.character != CharacterPress::replayed)
        discardedCharacterKeys_.push_back(tracking);
      keys_.erase(found);
    } else if (recorded.phase.kind == Phase::Kind::second && recorded.phase.second.tap.source == press) {
      recorded.phase = Phase{};
      replayCharacterIfBuffered(tracking);
    }
  }
  return step(Verdict::pass, std::nullopt);
}

}  // namespace zandurex
