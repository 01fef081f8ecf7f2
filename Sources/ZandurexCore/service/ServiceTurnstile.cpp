#include "service/ServiceTurnstile.h"

#include <atomic>
#include <utility>

#include "concurrency/DetachedTask.h"

namespace zandurex {

namespace {

// Fresh for every acquire and tryAcquire of the process; never reused.
std::uint64_t newId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

std::shared_ptr<ServiceTurnstile> ServiceTurnstile::create(std::optional<std::chrono::milliseconds> holdCap,
                                                           SleepFunction sleep) {
  return std::shared_ptr<ServiceTurnstile>(new ServiceTurnstile(holdCap, std::move(sleep)));
}

const std::shared_ptr<ServiceTurnstile>& ServiceTurnstile::appleLanguageModel() {
  static const auto shared = create(std::nullopt, continuousSleep);
  return shared;
}

ServiceTurnstile::ServiceTurnstile(std::optional<std::chrono::milliseconds> holdCap, SleepFunction sleep)
    : holdCap_(holdCap), sleep_(std::move(sleep)) {}

std::optional<ServiceTurnstile::Ticket> ServiceTurnstile::acquire(std::stop_token stop) {
  if (stop.stop_requested()) return std::nullopt;
  const std::uint64_t id = newId();
  auto granted = std::make_shared<std::promise<bool>>();
  auto answer = granted->get_future();
  const bool grantedAtOnce = state_.withLock([&](State& state) {
    if (!state.holderId) {
      grantHold(state, id);
      return true;
    }
    state.waiters.push_back({id, granted});
    return false;
  });
  if (grantedAtOnce) return Ticket{id};
  const std::stop_callback onCancel(stop, [this, id] { dropWaiter(id); });
  if (!answer.get()) return std::nullopt;
  return Ticket{id};
}

std::optional<ServiceTurnstile::Ticket> ServiceTurnstile::tryAcquire() {
  return state_.withLock([&](State& state) -> std::optional<Ticket> {
    if (state.holderId) return std::nullopt;
    const std::uint64_t id = newId();
    grantHold(state, id);
    return Ticket{id};
  });
}

void ServiceTurnstile::release(Ticket ticket) { finishHold(ticket.id); }

std::size_t ServiceTurnstile::waitingCount() const {
  return state_.withLock([](const State& state) { return state.waiters.size(); });
}

void ServiceTurnstile::grantHold(State& state, std::uint64_t id) {
  state.holderId = id;
  if (!holdCap_) return;
  std::stop_source cap;
  state.capTasks.emplace(id, cap);
  const std::weak_ptr<ServiceTurnstile> weak = weak_from_this();
  // A cancelled sleep returns early and the forced release then finds
  // another holder (or none) and does nothing.
  startDetachedTask(cap.get_token(), [weak, sleep = sleep_, limit = *holdCap_, id](std::stop_token stop) {
    sleep(limit, stop);
    if (const auto turnstile = weak.lock()) turnstile->finishHold(id);
  });
}

void ServiceTurnstile::finishHold(std::uint64_t id) {
  std::optional<std::stop_source> cap;
  std::shared_ptr<std::promise<bool>> next;
  state_.withLock([&](State& state) {
    if (state.holderId != id) return;
    if (const auto found = state.capTasks.find(id); found != state.capTasks.end()) {
      cap = found->second;
      state.capTasks.erase(found);
    }
    state.holderId.reset();
    if (state.waiters.empty()) return;
    Waiter first = std::move(state.waiters.front());
    state.waiters.pop_front();
    grantHold(state, first.id);  // the holder before it runs again: nobody can slip in between
    next = std::move(first.granted);
  });
  if (cap) cap->request_stop();
  if (next) next->set_value(true);
}

void ServiceTurnstile::dropWaiter(std::uint64_t id) {
  std::shared_ptr<std::promise<bool>> dropped;
  state_.withLock([&](State& state) {
    for (auto waiter = state.waiters.begin(); waiter != state.waiters.end(); ++waiter) {
      if (waiter->id != id) continue;
      dropped = std::move(waiter->granted);
      state.waiters.erase(waiter);
      return;
    }
  });
  if (dropped) dropped->set_value(false);
}

}  // namespace zandurex
