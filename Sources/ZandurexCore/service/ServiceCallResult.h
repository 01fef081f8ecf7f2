#pragma once

#include <optional>
#include <utility>

#include "service/ServiceOutcome.h"

namespace zandurex {

// What one guarded service call came to.
template <class T>
class ServiceCallResult {
 public:
  enum class Kind {
    ok,         // the operation returned within the limit
    paused,     // the service is paused; nothing was tried
    failed,     // the operation threw; outcome() is the caller's classification
    timedOut,   // no turn, or no result, within the limit
    cancelled,  // the caller was cancelled, or the classification gave no outcome
  };

  static ServiceCallResult ok(T value) { return ServiceCallResult(Kind::ok, std::move(value)); }
  static ServiceCallResult paused(double until) {
    ServiceCallResult result(Kind::paused);
    result.pausedUntil_ = until;
    return result;
  }
  static ServiceCallResult failed(ServiceOutcome outcome) {
    ServiceCallResult result(Kind::failed);
    result.outcome_ = outcome;
    return result;
  }
  static ServiceCallResult timedOut() { return ServiceCallResult(Kind::timedOut); }
  static ServiceCallResult cancelled() { return ServiceCallResult(Kind::cancelled); }

  Kind kind() const { return kind_; }
  // Only for ok, paused and failed respectively.
  const T& value() const { return *value_; }
  double pausedUntil() const { return pausedUntil_; }
  ServiceOutcome outcome() const { return outcome_; }

 private:
  explicit ServiceCallResult(Kind kind, std::optional<T> value = std::nullopt)
      : kind_(kind), value_(std::move(value)) {}

  Kind kind_;
  std::optional<T> value_;
  double pausedUntil_ = 0;
  ServiceOutcome outcome_ = ServiceOutcome::ok;
};

}  // namespace zandurex
