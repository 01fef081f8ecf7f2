// The send window after a dictation and the key-down that continues an
// earlier tap (tap-then-hold or the send double press).
#include <algorithm>
#include <tuple>

#include "triggers/GestureMachine.h"

namespace zandurex {

std::optional<GestureMachine::Ticket> GestureMachine::offeredTicket(double handlingTime) const {
  const auto& window = sendWindow_;
  if (blocksSend_ || !window.ticket) return std::nullopt;
  if (window.usedUntil && *window.usedUntil == window.ticket->until) return std::nullopt;
  if (!(handlingTime < window.ticket->until)) return std::nullopt;
  return window.ticket;
}

void GestureMachine::updateSendWindow(std::optional<double> until) {
  auto& window = sendWindow_;
  if ((until && window.ticket && window.ticket->until == *until) || (!until && !window.ticket)) return;
  ++window.revision;
  window.ticket = until ? std::optional(Ticket{*until, window.revision}) : std::nullopt;
  discardSendWaits(nullptr);
}

bool GestureMachine::SendWindow::consume(const Ticket& given, double at) {
  if (!ticket) return false;
  if (usedUntil && *usedUntil == ticket->until) return false;
  if (!(at < ticket->until)) return false;
  if (!(given == *ticket)) return false;
  usedUntil = ticket->until;
  return true;
}

std::pair<std::optional<GestureMachine::FirstTap>, std::optional<GestureMachine::SecondPress>>
GestureMachine::takeFirstTap(const TriggerKeyID& key, std::optional<Ticket> send, std::int64_t at) {
  const auto pressed = key.normalized();
  std::optional<std::size_t> chosen;
  std::optional<SecondPress> chosenPress;
  std::optional<std::size_t> sameKey;

  for (std::size_t i = 0; i < firstTaps_.size(); ++i) {
    const auto& tap = firstTaps_[i];
    FirstTap matched = tap;
    if (matched.tapHold) {
      const auto& b = binding(matched.tapHold->binding);
      if (!(at < matched.tapHold->gapUntil && b.matches(key) && canComplete(b, key))) matched.tapHold.reset();
    }
    if (matched.send) {
      auto& wait = *matched.send;
      if (!(at <= wait.gapUntil && send && wait.ticket == *send && wait.key.matches(key))) {
        matched.send.reset();
      } else {
        if (wait.tapHold != none && !binding(wait.tapHold).matches(key)) wait.tapHold = none;
        // No release could be quick enough to complete the send.
        if (wait.tapHold != none && binding(wait.tapHold).ms <= 0) matched.send.reset();
      }
    }

    if (matched.hasWait()) {
      FirstTap unmatched = tap;
      if (unmatched.tapHold &&
          !(at < unmatched.tapHold->gapUntil && !binding(unmatched.tapHold->binding).matches(key)))
        unmatched.tapHold.reset();
      if (unmatched.send && !(at < unmatched.send->gapUntil && !unmatched.send->key.matches(key)))
        unmatched.send.reset();
      const auto rank = [](const FirstTap& view, const FirstTap& original) {
        return std::make_tuple(view.tapHold.has_value(), original.releasedAt, original.order);
      };
      if (!chosen || rank(matched, tap) > rank(chosenPress->tap, firstTaps_[*chosen])) {
        chosen = i;
        chosenPress = SecondPress{matched, unmatched.hasWait() ? std::optional(unmatched) : std::nullopt};
      }
    } else if (tap.source.key.normalized() == pressed) {
      if (!sameKey || std::tie(tap.releasedAt, tap.order) >
                          std::tie(firstTaps_[*sameKey].releasedAt, firstTaps_[*sameKey].order))
        sameKey = i;
    }
  }

  if (chosen) {
    firstTaps_.erase(firstTaps_.begin() + static_cast<std::ptrdiff_t>(*chosen));
    return {chosenPress->tap, chosenPress};
  }
  if (sameKey) {
    auto tap = firstTaps_[*sameKey];
    firstTaps_.erase(firstTaps_.begin() + static_cast<std::ptrdiff_t>(*sameKey));
    return {tap, std::nullopt};
  }
  return {};
}

void GestureMachine::discardSendWaits(const TriggerKeyID* except) {
  for (auto it = firstTaps_.begin(); it != firstTaps_.end();) {
    if (it->send && (!except || it->source.key.trackingKey() != *except)) {
      it->send.reset();
      if (it->tapBinding == none && !it->tapHold) {
        it = firstTaps_.erase(it);
        continue;
      }
    }
    ++it;
  }
  for (auto& [key, press] : keys_) {
    if (press.phase.kind != Phase::Kind::second) continue;
    auto& second = press.phase.second;
    const bool unmatchedSend = second.unmatchedWait && second.unmatchedWait->send;
    if (!second.tap.send && !unmatchedSend) continue;
    if (unmatchedSend) second.unmatchedWait.reset();
    second.tap.send.reset();
    if (second.tap.tapHold) continue;
    const auto remaining = second.unmatchedWait ? *second.unmatchedWait : second.tap;
    if (remaining.tapBinding != none || remaining.tapHold) putFirstTap(remaining);
    press.phase = Phase{};
    replayCharacterIfBuffered(key);
  }
}

}  // namespace zandurex
