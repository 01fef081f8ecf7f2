#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "concurrency/Deadline.h"
#include "concurrency/Sleep.h"
#include "service/ServiceCallResult.h"
#include "service/ServiceFailureHint.h"
#include "service/ServiceHealth.h"
#include "service/ServiceTurnstile.h"
#include "service/TurnOwnership.h"

namespace zandurex {

// Everything a guarded call needs besides its operation.
struct ServiceCallSetup {
  SystemService service;
  std::optional<std::string> subject = std::nullopt;  // recorded with the outcome
  std::chrono::milliseconds limit;                    // for the turn, and again for the operation
  ServiceHealth& health;
  SleepFunction sleep = continuousSleep;
  // Calls that must not overlap take turns here; languageModel uses the
  // shared language-model turnstile when none is given.
  std::shared_ptr<ServiceTurnstile> turnstile = nullptr;
  // The outcome an error of the operation stands for; nothing: the call
  // counts as cancelled and is not recorded.
  std::function<std::optional<ServiceOutcome>(std::exception_ptr)> classify = nullptr;
};

namespace detail {

struct TurnResult {
  enum class Kind { granted, busy, cancelled };
  Kind kind;
  std::optional<ServiceTurnstile::Ticket> ticket;
};

// A turn within the limit: at once when free, else in line. A ticket handed
// over just after the wait gave up is released, never left holding the turn.
TurnResult waitForTurn(const std::shared_ptr<ServiceTurnstile>& turnstile, std::chrono::milliseconds limit,
                       const SleepFunction& sleep, std::stop_token caller);

std::shared_ptr<ServiceTurnstile> turnstileFor(const ServiceCallSetup& setup);

// Releases the turn when the operation never ends: limit + 10 s after the grant.
void startCapTask(const std::shared_ptr<ServiceTurnstile>& turnstile, ServiceTurnstile::Ticket ticket,
                  const TurnOwnership& ownership, std::chrono::milliseconds limit, const SleepFunction& sleep);

template <class T>
struct Completion {
  std::optional<T> value;
  std::exception_ptr error;
};

}  // namespace detail

// The one road into a system service that may hang, refuse or crash: asks the
// health record, takes a turn where calls must not overlap, runs the operation
// against the limit, records the outcome and answers what happened. Never
// throws. Blocks the calling thread: at most the limit for the turn and the
// limit again for the operation, as measured by the setup's sleep. The
// operation runs on a task of its own and gets a token that is stopped when
// the limit passes or the caller's token is stopped; it is not waited for.
template <class T>
ServiceCallResult<T> callService(const ServiceCallSetup& setup, std::function<T(std::stop_token)> operation,
                                 std::stop_token caller = {}) {
  using Result = ServiceCallResult<T>;
  const ServicePermission permission = setup.health.begin(setup.service);
  if (!permission.isGo()) return Result::paused(*permission.pausedUntil);

  const auto turnstile = detail::turnstileFor(setup);
  std::optional<ServiceTurnstile::Ticket> ticket;
  std::shared_ptr<TurnOwnership> ownership;
  if (turnstile) {
    const auto turn = detail::waitForTurn(turnstile, setup.limit, setup.sleep, caller);
    if (turn.kind == detail::TurnResult::Kind::busy) return Result::timedOut();
    if (turn.kind == detail::TurnResult::Kind::cancelled) return Result::cancelled();
    ticket = turn.ticket;
    ownership = std::make_shared<TurnOwnership>();
    detail::startCapTask(turnstile, *ticket, *ownership, setup.limit, setup.sleep);
  }

  auto guarded = [operation = std::move(operation), turnstile, ticket, ownership](std::stop_token stop) {
    detail::Completion<T> completion;
    if (ownership && !ownership->beginOperation()) return completion;  // the caller gave up already
    try {
      completion.value.emplace(operation(stop));
    } catch (...) {
      completion.error = std::current_exception();
    }
    if (ticket) {
      ownership->stopCapTask();
      turnstile->release(*ticket);
    }
    return completion;
  };
  auto answer = withDeadline<detail::Completion<T>>(setup.limit, setup.sleep, std::move(guarded), caller);
  if (ticket && ownership->abandonUnlessBegun()) {
    ownership->stopCapTask();
    turnstile->release(*ticket);
  }

  if (!answer) {
    if (caller.stop_requested()) return Result::cancelled();
    setup.health.record(ServiceOutcome::timedOut, setup.service, setup.subject);
    return Result::timedOut();
  }
  if (answer->value) {
    setup.health.record(ServiceOutcome::ok, setup.service, setup.subject);
    return Result::ok(std::move(*answer->value));
  }
  const auto outcome = setup.classify ? setup.classify(answer->error) : std::nullopt;
  if (!outcome) return Result::cancelled();
  setup.health.record(*outcome, setup.service, setup.subject, serviceFailureHint(answer->error));
  return Result::failed(*outcome);
}

}  // namespace zandurex
