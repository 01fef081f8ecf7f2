#include "triggers/GestureMachine.h"

#include <algorithm>
#include <cmath>

namespace zandurex {
namespace {

// Without a tap binding of its own, a tap lasts at most this long.
constexpr std::int64_t defaultTapLimitMs = 250;
// Without a hold binding, a send first press and an uncontested second press
// fall due one millisecond after the default tap limit.
constexpr std::int64_t sendPressLimitMs = 251;

const GestureMachine::ReleaseTest& neverReleased() {
  static const GestureMachine::ReleaseTest test = [](const TriggerPress&) { return false; };
  return test;
}

}  // namespace

GestureMachine::GestureMachine(GestureConfig config) : config_(std::move(config)) {}

std::int64_t GestureMachine::enter(double at) {
  const double t = lastInputAt_ ? std::max(at, *lastInputAt_) : at;
  lastInputAt_ = t;
  effects_.clear();
  return std::llround(t * 1000.0);
}

TriggerStep GestureMachine::handle(const TriggerInput& input, double now) {
  if (const auto* event = std::get_if<KeyEvent>(&input)) return handleKey(*event, now);
  if (const auto* interruption = std::get_if<InterruptInput>(&input)) return interrupt(interruption->at, {}, true);
  if (const auto* modifiers = std::get_if<ModifierInterruptInput>(&input))
    return interrupt(modifiers->at, modifiers->preserving, modifiers->includesLone);
  const auto nowMs = enter(std::get<OtherKeyInput>(input).at);
  advanceDeadlines(nowMs, nullptr, nullptr, &neverReleased());
  cancelCharacterGestures();
  return step(Verdict::pass, std::nullopt);
}

TriggerStep GestureMachine::handleKey(const KeyEvent& event, double now) {
  const auto nowMs = enter(event.at);
  const double t = *lastInputAt_;
  const double handlingTime = std::max(now, t);
  const auto offered = offeredTicket(handlingTime);
  const bool freshDown = event.phase == KeyPhase::down && !event.isRepeat;

  if (freshDown && offered)
    advanceDeadlines(nowMs, &event.key, &*offered, &neverReleased());
  else
    advanceDeadlines(nowMs, nullptr, nullptr, &neverReleased());

  const auto tracking = event.key.trackingKey();
  const auto discarded = std::find(discardedCharacterKeys_.begin(), discardedCharacterKeys_.end(), tracking);
  if (discarded != discardedCharacterKeys_.end()) {
    if (event.phase == KeyPhase::up) discardedCharacterKeys_.erase(discarded);
    return step(Verdict::swallow, std::nullopt);
  }

  Outcome outcome;
  if (event.phase == KeyPhase::up) {
    outcome = releaseKey(tracking, event.key.isCharacterKey(), nowMs, handlingTime);
  } else {
    outcome = pressKey(tracking, event, nowMs, t, offered);
    advanceDeadlines(nowMs, nullptr, nullptr, &neverReleased());
  }
  return step(outcome.verdict, outcome.replay);
}

TriggerStep GestureMachine::tick(double now) { return tick(now, neverReleased()); }

TriggerStep GestureMachine::tick(double now, const ReleaseTest& shouldReleaseHold) {
  const auto nowMs = enter(now);
  for (std::size_t i = 0; i < held_.size();) {
    const auto [action, press] = held_[i];
    const auto kind = press.key.kind();
    const bool single = kind == TriggerKeyID::Kind::modifier || kind == TriggerKeyID::Kind::modifierAnySide;
    const bool examined =
        press.key.isModifierSet() ||
        (single && std::any_of(config_.bindings.begin(), config_.bindings.end(), [&](const TriggerBinding& b) {
           return b.isIndependent && b.action == action;
         }));
    if (!examined || !shouldReleaseHold(press)) {
      ++i;
      continue;
    }
    const auto tracking = press.key.trackingKey();
    std::erase_if(keys_, [&](const auto& entry) { return entry.first == tracking; });
    stopHeld(&tracking, nullptr);
    i = std::min(i, held_.size());
  }
  advanceDeadlines(nowMs, nullptr, nullptr, &shouldReleaseHold);
  return step(Verdict::pass, std::nullopt);
}

TriggerStep GestureMachine::reset(double at) {
  enter(at);
  stopHeld(nullptr, nullptr);
  if (pendingPress_) cancelPending(pendingPress_->order);
  keys_.clear();
  discardedCharacterKeys_.clear();
  firstTaps_.clear();
  pendingCharacterReplay_.reset();
  return step(Verdict::pass, std::nullopt);
}

TriggerStep GestureMachine::interrupt(double at, const std::vector<TriggerKeyID>& preserving, bool includesLone) {
  const auto nowMs = enter(at);
  advanceDeadlines(nowMs, nullptr, nullptr, &neverReleased());
  const auto preserved = [&](const TriggerKeyID& key) {
    return std::find(preserving.begin(), preserving.end(), key) != preserving.end();
  };
  // Whether a gesture on this key is dropped by the interruption.
  const auto interrupted = [&](const TriggerKeyID& key) {
    if (key.isModifierSet()) return !preserved(key);
    return key.isModifier() && includesLone;
  };
  std::erase_if(firstTaps_, [&](const FirstTap& tap) { return interrupted(tap.source.key); });
  for (auto& [key, press] : keys_)
    if (interrupted(press.source.key)) press.phase = Phase{};
  return step(Verdict::pass, std::nullopt);
}

GestureMachine::Outcome GestureMachine::pressKey(const TriggerKeyID& key, const KeyEvent& event, std::int64_t at,
                                                 double pressedAt, std::optional<Ticket> send) {
  if (const auto* recorded = pressOf(key)) return {verdictFor(recorded->character), std::nullopt};
  if (event.isRepeat) return {};

  const auto order = nextPressOrder_;
  const TriggerPress press{event.key, pressedAt};
  const auto offer = canOfferSend() ? send : std::nullopt;
  auto [firstTap, secondPress] = takeFirstTap(event.key, offer, at);
  // Stops are matched against the key as pressed, so that a combination
  // binding finds its own running toggle.
  auto stops = toggleStops(event.key, at);

  if (firstTap) {
    if (!stops.empty()) {
      if (pendingPress_ && pendingPress_->order == firstTap->order) cancelPending(firstTap->order);
    } else if (!secondPress) {
      finishTap(*firstTap, std::nullopt);
      stops = toggleStops(event.key, at);
    }
  }

  const bool isCharacter = event.key.isCharacterKey();
  const auto record = [&](Phase phase, std::optional<CharacterPress> character) {
    keys_.emplace_back(key, Press{order, at, press, std::move(phase), isCharacter ? character : std::nullopt});
    ++nextPressOrder_;
    return Outcome{verdictFor(keys_.back().second.character), std::nullopt};
  };

  if (!stops.empty()) {
    if (event.key.isModifier()) {
      Phase phase{Phase::Kind::toggleStop, bindingsFor(event, std::nullopt, true), {}, stops};
      return record(std::move(phase), CharacterPress::consumedByToggleStop);
    }
    const auto outcome = record(Phase{}, CharacterPress::consumedByToggleStop);
    stopToggles(stops, press);
    return outcome;
  }

  if (secondPress) return record(Phase{Phase::Kind::second, {}, *secondPress, {}}, CharacterPress::buffered);

  const auto bindings = bindingsFor(event, offer, false);
  if (!event.key.isModifier() && bindings.tap != none && binding(bindings.tap).gesture == TriggerGesture::tap &&
      bindings.hold == none && bindings.tapHold == none && !bindings.send) {
    const auto outcome = record(Phase{}, CharacterPress::consumed);
    completeGesture(binding(bindings.tap), order, press, std::nullopt);
    return outcome;
  }
  if (bindings.hold != none) {
    const auto& hold = binding(bindings.hold);
    if (bindings.holdMs >= 1 && hold.kind != GestureActionKind::once && hold.warmsUpOnPress &&
        event.key.kind() == TriggerKeyID::Kind::combo && event.key.modifiers().rawValue != 0 && !pendingPress_ &&
        canStart(hold)) {
      pendingPress_ = PendingPress{order, press, hold.action};
      emit(TriggerAction::Kind::beginPending, hold.action, press);
    }
  }
  if (bindings.empty()) return {};
  return record(Phase{Phase::Kind::first, bindings, {}, {}}, CharacterPress::buffered);
}

GestureMachine::Bindings GestureMachine::bindingsFor(const KeyEvent& event, std::optional<Ticket> send,
                                                     bool forToggleStop) const {
  Bindings slots;
  const auto runningIndependentToggle = [&](int index) {
    const auto& b = binding(index);
    return b.isIndependent && b.isToggleLike() && isRunningToggle(b.action);
  };
  for (int i = 0; i < static_cast<int>(config_.bindings.size()); ++i) {
    const auto& candidate = binding(i);
    if (!candidate.matches(event.key) || isBlocked(candidate.action)) continue;
    if (forToggleStop) {
      if (candidate.kind == GestureActionKind::once) continue;
    } else {
      if (!canStart(candidate) && deferredToggleStops(candidate, event.key).empty()) continue;
      if (runningIndependentToggle(i)) {
        if (slots.tap == none || !runningIndependentToggle(slots.tap)) slots.tap = i;
        continue;
      }
    }
    switch (candidate.gesture) {
      case TriggerGesture::hold:
        if (slots.hold == none) {
          slots.hold = i;
          slots.holdMs = event.holdMsOverride ? std::max<std::int64_t>(0, std::min(candidate.ms, *event.holdMsOverride))
                                              : candidate.ms;
        }
        break;
      case TriggerGesture::tap:
        if (slots.tap == none) slots.tap = i;
        break;
      case TriggerGesture::tapHold:
        if (slots.tapHold == none) slots.tapHold = i;
        break;
    }
  }
  if (send && config_.send && config_.send->key.matches(event.key)) {
    const bool instantTapHold = slots.tapHold != none && binding(slots.tapHold).ms == 0 &&
                                config_.send->key.matches(binding(slots.tapHold).key);
    if (!instantTapHold) slots.send = send;
  }
  return slots;
}

GestureMachine::Outcome GestureMachine::releaseKey(const TriggerKeyID& key, bool isCharacter, std::int64_t at,
                                                   double now) {
  const auto found =
      std::find_if(keys_.begin(), keys_.end(), [&](const auto& entry) { return entry.first == key; });
  if (found == keys_.end()) return {};
  const Press press = std::move(found->second);
  keys_.erase(found);
  const auto character = isCharacter ? press.character : std::nullopt;

  const auto start = effects_.size();
  stopHeld(&key, nullptr);
  if (effects_.size() > start) return {verdictFor(character), releaseReplay(character, true)};

  const auto duration = at - press.at;
  bool usedCharacter = false;
  switch (press.phase.kind) {
    case Phase::Kind::toggleStop: {
      const auto& bindings = press.phase.bindings;
      if (duration <= tapLimit(bindings) && (bindings.hold == none || duration < bindings.holdMs))
        stopToggles(press.phase.stops, press.source);
      break;
    }
    case Phase::Kind::resolved:
      break;
    case Phase::Kind::second: {
      const auto& second = press.phase.second;
      const auto& tap = second.tap;
      if (canOfferSend() && tap.send) {
        const bool quick = tap.send->tapHold != none ? duration < binding(tap.send->tapHold).ms
                                                     : duration <= defaultTapLimitMs;
        if (quick && sendWindow_.consume(tap.send->ticket, now)) {
          discardSendWaits(&key);
          cancelPending(tap.order);
          emit(TriggerAction::Kind::requestSubmit, GestureActionID{}, std::nullopt);
          return {verdictFor(character), releaseReplay(character, true)};
        }
      }
      if (!second.unmatchedWait || at >= firstTapDeadline(*second.unmatchedWait))
        finishTap(tap, std::nullopt);
      else
        putFirstTap(*second.unmatchedWait);
      if (tap.tapHold && binding(tap.tapHold->binding).kind == GestureActionKind::toggle && duration <= tap.tapMax &&
          tap.tapBinding != none) {
        const auto action = binding(tap.tapBinding).action;
        const bool toggled = std::any_of(effects_.begin() + static_cast<std::ptrdiff_t>(start), effects_.end(),
                                         [&](const ActionEffect& effect) {
                                           return effect.action.kind == TriggerAction::Kind::toggle &&
                                                  effect.action.action == action;
                                         });
        if (toggled) {
          stopToggles({action}, press.source);
          usedCharacter = true;
        }
      }
      break;
    }
    case Phase::Kind::first:
      finishFirstPress(press, press.phase.bindings, at, duration);
      usedCharacter = std::any_of(effects_.begin() + static_cast<std::ptrdiff_t>(start), effects_.end(),
                                  [](const ActionEffect& effect) {
                                    return effect.action.kind == TriggerAction::Kind::toggle ||
                                           effect.action.kind == TriggerAction::Kind::fire;
                                  });
      break;
  }
  return {verdictFor(character), releaseReplay(character, usedCharacter)};
}

void GestureMachine::finishFirstPress(const Press& press, const Bindings& bindings, std::int64_t at,
                                      std::int64_t duration) {
  const auto limit = tapLimit(bindings);
  const bool isTap = duration <= limit && !(bindings.hold != none && duration >= bindings.holdMs);
  FirstTap tap{press.order, press.source, at, isTap ? bindings.tap : none, limit, std::nullopt, std::nullopt};
  if (bindings.tapHold != none && isTap && canComplete(binding(bindings.tapHold), press.source.key))
    tap.tapHold = TapHoldWait{bindings.tapHold, at + config_.tapGapMs};
  const auto& window = sendWindow_;
  if (canOfferSend() && bindings.send && window.ticket && *window.ticket == *bindings.send &&
      (!window.usedUntil || *window.usedUntil != window.ticket->until) && config_.send &&
      duration < (bindings.hold != none ? bindings.holdMs : sendPressLimitMs))
    tap.send = SendWait{config_.send->key.normalized(), *bindings.send, at + config_.send->doubleGapMs,
                        bindings.tapHold};
  if (tap.hasWait()) {
    putFirstTap(tap);
    if (tap.tapBinding != none && canComplete(binding(tap.tapBinding), tap.source.key)) return;
  }
  finishTap(tap, std::nullopt);
}

void GestureMachine::finishTap(const FirstTap& tap, std::optional<std::int64_t> tapGapDeadline) {
  if (tap.tapBinding != none) {
    const auto& b = binding(tap.tapBinding);
    const bool completes = b.gesture == TriggerGesture::tap ||
                           (b.isIndependent && b.kind == GestureActionKind::toggle && isRunningToggle(b.action));
    if (completes && canComplete(b, tap.source.key)) {
      completeGesture(b, tap.order, tap.source, tapGapDeadline);
      return;
    }
  }
  cancelPending(tap.order);
}

void GestureMachine::completeGesture(const TriggerBinding& b, std::int64_t order, const TriggerPress& press,
                                     std::optional<std::int64_t> tapGapDeadline) {
  if (b.kind == GestureActionKind::whileHeld && b.gesture != TriggerGesture::tap) {
    held_.emplace_back(b.action, press);
    completeStart(b, order, {{TriggerAction::Kind::start, b.action}, press});
    return;
  }
  if (b.kind == GestureActionKind::once) {
    cancelPending(order);
    emit(TriggerAction::Kind::fire, b.action, press);
    return;
  }
  const auto stops = deferredToggleStops(b, press.key);
  if (!stops.empty()) {
    cancelPending(order);
    stopToggles(stops, press);
    return;
  }
  const auto kind =
      b.gesture == TriggerGesture::tap || b.isIndependent ? TriggerAction::Kind::toggle : TriggerAction::Kind::start;
  const ToggleChange change{true, press, tapGapDeadline};
  if (auto* existing = toggleChange(b.action))
    *existing = change;
  else
    toggleChanges_.emplace_back(b.action, change);
  completeStart(b, order, {{kind, b.action}, press});
}

void GestureMachine::expire(const Expiration& expiration, const ReleaseTest* shouldReleaseHold) {
  if (!expiration.key) {
    const auto tap = takeFirstTapOfOrder(expiration.order);
    if (!tap) return;
    const bool gapEnded = tap->tapHold && tap->tapHold->gapUntil == expiration.at;
    finishTap(*tap, gapEnded ? std::optional(expiration.at) : std::nullopt);
    return;
  }
  const auto key = *expiration.key;
  auto* press = pressOf(key);
  if (!press) return;
  switch (press->phase.kind) {
    case Phase::Kind::first: {
      const auto bindings = press->phase.bindings;
      if (bindings.hold != none && canComplete(binding(bindings.hold), press->source.key)) {
        const auto& hold = binding(bindings.hold);
        if (hold.kind == GestureActionKind::whileHeld && (*shouldReleaseHold)(press->source)) {
          const auto releasedAt = expiration.at - 1;
          const auto outcome =
              releaseKey(key, press->source.key.isCharacterKey(), releasedAt, static_cast<double>(releasedAt) / 1000.0);
          if (outcome.replay) pendingCharacterReplay_ = outcome.replay;
          return;
        }
        if (press->character) press->character = CharacterPress::consumed;
        press->phase = Phase{};
        const auto source = press->source;
        completeGesture(hold, press->order, source, std::nullopt);
        return;
      }
      replayCharacterIfBuffered(key);
      press->phase = Phase{};
      cancelPending(press->order);
      return;
    }
    case Phase::Kind::second: {
      const auto second = press->phase.second;
      const auto& tap = second.tap;
      if (tap.tapHold && canComplete(binding(tap.tapHold->binding), press->source.key)) {
        const auto& wait = binding(tap.tapHold->binding);
        if (press->source.key.isModifierSet() && wait.kind == GestureActionKind::whileHeld &&
            (*shouldReleaseHold)(press->source)) {
          std::erase_if(keys_, [&](const auto& entry) { return entry.first == key; });
          return;
        }
        if (press->character) press->character = CharacterPress::consumed;
        press->phase = Phase{};
        completeGesture(wait, tap.order, press->source, std::nullopt);
        return;
      }
      replayCharacterIfBuffered(key);
      press->phase = Phase{};
      if (!second.unmatchedWait || expiration.at >= firstTapDeadline(*second.unmatchedWait))
        finishTap(tap, std::nullopt);
      else
        putFirstTap(*second.unmatchedWait);
      return;
    }
    case Phase::Kind::toggleStop:
    case Phase::Kind::resolved:
      return;
  }
}

std::optional<GestureMachine::Expiration> GestureMachine::nextExpiration(const TriggerKeyID* preservingFor,
                                                                         const Ticket* ticket,
                                                                         std::optional<std::int64_t> at) const {
  std::optional<Expiration> best;
  const auto consider = [&](std::optional<TriggerKeyID> key, std::int64_t deadline, std::int64_t order) {
    if (!best || deadline < best->at || (deadline == best->at && order < best->order))
      best = Expiration{key, deadline, order};
  };
  for (const auto& [key, press] : keys_) {
    const auto& phase = press.phase;
    if (phase.kind == Phase::Kind::first) {
      const auto& bindings = phase.bindings;
      if (bindings.hold != none) {
        consider(key, press.at + bindings.holdMs, press.order);
      } else if (press.character == CharacterPress::buffered) {
        auto limit = tapLimit(bindings);
        if (bindings.send) limit = std::max(limit, defaultTapLimitMs);
        consider(key, press.at + limit + 1, press.order);
      }
    } else if (phase.kind == Phase::Kind::second) {
      const auto& tap = phase.second.tap;
      if (tap.tapHold)
        consider(key, press.at + binding(tap.tapHold->binding).ms, press.order);
      else if (tap.send)
        consider(key, press.at + (tap.send->tapHold != none ? binding(tap.send->tapHold).ms : sendPressLimitMs),
                 press.order);
    }
  }
  for (const auto& tap : firstTaps_) {
    const auto deadline = firstTapDeadline(tap);
    if (preservingFor && ticket && at && deadline == *at && tap.send && tap.send->gapUntil == *at &&
        tap.send->ticket == *ticket && tap.send->key.matches(*preservingFor)) {
      const bool instantTapHold = tap.send->tapHold != none && binding(tap.send->tapHold).key.matches(*preservingFor) &&
                                  binding(tap.send->tapHold).ms <= 0;
      if (!instantTapHold) continue;
    }
    consider(std::nullopt, deadline, tap.order);
  }
  return best;
}

void GestureMachine::advanceDeadlines(std::int64_t through, const TriggerKeyID* preservingFor, const Ticket* ticket,
                                      const ReleaseTest* shouldReleaseHold) {
  while (true) {
    const auto expiration = nextExpiration(preservingFor, ticket, through);
    if (!expiration || expiration->at > through) return;
    expire(*expiration, shouldReleaseHold);
  }
}

TriggerStep GestureMachine::step(Verdict verdict, std::optional<Replay> replay) {
  TriggerStep answer;
  answer.verdict = verdict;
  answer.replay = replay ? replay : pendingCharacterReplay_;
  pendingCharacterReplay_.reset();
  if (const auto next = nextExpiration(nullptr, nullptr, std::nullopt))
    answer.nextDeadline = static_cast<double>(next->at) / 1000.0;
  if (effects_.empty()) return answer;

  answer.actions.reserve(effects_.size());
  for (const auto& effect : effects_) answer.actions.push_back(effect.action);
  const auto starting = std::find_if(effects_.begin(), effects_.end(), [](const ActionEffect& effect) {
    const auto kind = effect.action.kind;
    return kind == TriggerAction::Kind::start || kind == TriggerAction::Kind::toggle ||
           kind == TriggerAction::Kind::fire;
  });
  if (starting != effects_.end() && starting->press) {
    answer.press = starting->press;
  } else {
    const auto attributed =
        std::find_if(effects_.begin(), effects_.end(), [](const ActionEffect& effect) { return effect.press.has_value(); });
    if (attributed != effects_.end()) answer.press = attributed->press;
  }
  if (effects_.size() >= 2) {
    answer.actionPresses.emplace();
    for (const auto& effect : effects_) answer.actionPresses->push_back(effect.press);
  }
  return answer;
}

std::int64_t GestureMachine::tapLimit(const Bindings& bindings) const {
  if (bindings.tap != none && binding(bindings.tap).gesture == TriggerGesture::tap) return binding(bindings.tap).ms;
  return defaultTapLimitMs;
}

std::int64_t GestureMachine::firstTapDeadline(const FirstTap& tap) {
  return std::max(tap.tapHold ? tap.tapHold->gapUntil : tap.releasedAt, tap.send ? tap.send->gapUntil : tap.releasedAt);
}

GestureMachine::Press* GestureMachine::pressOf(const TriggerKeyID& key) {
  for (auto& [tracked, press] : keys_)
    if (tracked == key) return &press;
  return nullptr;
}

const GestureMachine::Press* GestureMachine::pressOf(const TriggerKeyID& key) const {
  for (const auto& [tracked, press] : keys_)
    if (tracked == key) return &press;
  return nullptr;
}

void GestureMachine::putFirstTap(const FirstTap& tap) {
  for (auto& existing : firstTaps_)
    if (existing.order == tap.order) {
      existing = tap;
      return;
    }
  firstTaps_.push_back(tap);
}

std::optional<GestureMachine::FirstTap> GestureMachine::takeFirstTapOfOrder(std::int64_t order) {
  const auto found =
      std::find_if(firstTaps_.begin(), firstTaps_.end(), [&](const FirstTap& tap) { return tap.order == order; });
  if (found == firstTaps_.end()) return std::nullopt;
  auto tap = *found;
  firstTaps_.erase(found);
  return tap;
}

void GestureMachine::emit(TriggerAction::Kind kind, GestureActionID action, std::optional<TriggerPress> press) {
  effects_.push_back({{kind, action}, press});
}

}  // namespace zandurex
