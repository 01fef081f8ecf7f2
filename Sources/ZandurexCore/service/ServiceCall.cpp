#include "service/ServiceCall.h"

namespace zandurex::detail {

namespace {

// Which side owns a ticket granted while the waiting side may be giving up.
class TicketHandoff {
 public:
  // False when the waiting side has gone: the deliverer must release it.
  bool deliver(ServiceTurnstile::Ticket ticket) {
    return slot_.withLock([&](Slot& slot) {
      if (slot.abandoned) return false;
      slot.ticket = ticket;
      return true;
    });
  }

  // The ticket delivered before the waiting side gave up, if any.
  std::optional<ServiceTurnstile::Ticket> abandon() {
    return slot_.withLock([](Slot& slot) {
      slot.abandoned = true;
      return std::exchange(slot.ticket, std::nullopt);
    });
  }

 private:
  struct Slot {
    std::optional<ServiceTurnstile::Ticket> ticket;
    bool abandoned = false;
  };
  KolviMutex<Slot> slot_;
};

}  // namespace

TurnResult waitForTurn(const std::shared_ptr<ServiceTurnstile>& turnstile, std::chrono::milliseconds limit,
                       const SleepFunction& sleep, std::stop_token caller) {
  using Ticket = ServiceTurnstile::Ticket;
  if (caller.stop_requested()) return {TurnResult::Kind::cancelled, std::nullopt};
  if (const auto ticket = turnstile->tryAcquire()) return {TurnResult::Kind::granted, ticket};

  auto handoff = std::make_shared<TicketHandoff>();
  const auto waited = withDeadline<std::optional<Ticket>>(
      limit, sleep,
      [turnstile, handoff](std::stop_token stop) -> std::optional<Ticket> {
        const auto ticket = turnstile->acquire(stop);
        if (ticket && !handoff->deliver(*ticket)) turnstile->release(*ticket);
        return ticket;
      },
      caller);
  if (!waited) {
    if (const auto late = handoff->abandon()) turnstile->release(*late);
    return {caller.stop_requested() ? TurnResult::Kind::cancelled : TurnResult::Kind::busy, std::nullopt};
  }
  if (!*waited) return {TurnResult::Kind::cancelled, std::nullopt};
  return {TurnResult::Kind::granted, *waited};
}

std::shared_ptr<ServiceTurnstile> turnstileFor(const ServiceCallSetup& setup) {
  if (setup.turnstile) return setup.turnstile;
  if (setup.service == SystemService::languageModel) return ServiceTurnstile::appleLanguageModel();
  return nullptr;
}

void startCapTask(const std::shared_ptr<ServiceTurnstile>& turnstile, ServiceTurnstile::Ticket ticket,
                  const TurnOwnership& ownership, std::chrono::milliseconds limit, const SleepFunction& sleep) {
  // A cancelled cap sleep returns at once; releasing a ticket that no longer
  // holds the turn changes nothing.
  startDetachedTask(ownership.capToken(),
                    [turnstile, ticket, sleep, cap = limit + std::chrono::seconds(10)](std::stop_token stop) {
                      sleep(cap, stop);
                      turnstile->release(ticket);
                    });
}

}  // namespace zandurex::detail
