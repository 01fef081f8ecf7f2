#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/CoreBridge.h"
#include "bridge/JSONValue.h"
#include "concurrency/KolviMutex.h"
#include "service/ServiceOutcome.h"
#include "service/ServicePermission.h"
#include "service/SystemService.h"

namespace zandurex {

// A crashed, timed-out or refused call.
struct ServiceFailure {
  SystemService service;
  std::optional<std::string> subject;  // what was asked, in the caller's words
  ServiceOutcome outcome;
  double at;
  std::optional<std::string> hint;  // serviceFailureHint of the error, for guarded calls
  friend bool operator==(const ServiceFailure&, const ServiceFailure&) = default;
};

// The end of an outage: from its first failure to the next ok.
struct ServiceRecovery {
  SystemService service;
  double failedAt;
  double recoveredAt;
  double downtime() const { return recoveredAt - failedAt; }
  friend bool operator==(const ServiceRecovery&, const ServiceRecovery&) = default;
};

// The health record of every guarded service: may it be called now, and how
// did its calls go. The back-off itself (which outcomes pause, for how long)
// is the core's rule; this keeps each service's state for it, the failures,
// the outages and the recoveries. Nothing is saved: a new instance allows
// every service.
//
// Thread-safe: every member may be called from any thread, one at a time
// under one lock, so records of one service apply in arrival order.
// onRecovery runs under that lock, inside record(): it must return quickly and
// never call back into this instance.
class ServiceHealth {
 public:
  // Instants are seconds of the given clock; by default the continuous clock,
  // so a pause keeps running while the machine sleeps.
  using Clock = std::function<double()>;
  using RecoveryHandler = std::function<void(const ServiceRecovery&)>;

  // The core's two rules; tests may wrap them.
  struct Rules {
    CoreFunction permission;
    CoreFunction record;
  };
  static Rules coreRules();

  explicit ServiceHealth(Clock now = defaultClock(), RecoveryHandler onRecovery = {}, Rules rules = coreRules());

  ServicePermission begin(SystemService service);
  // Keeps the books, lets the core update the service's state and answers
  // the permission that holds from now on. The hint goes to the failure list
  // only.
  ServicePermission record(ServiceOutcome outcome, SystemService service,
                           std::optional<std::string> subject = std::nullopt,
                           std::optional<std::string> hint = std::nullopt);

  std::vector<ServiceFailure> recentFailures() const;
  std::vector<ServiceRecovery> recentRecoveries() const;

  static Clock defaultClock();

 private:
  struct State {
    std::map<SystemService, JSONValue> pillars;
    std::vector<ServiceFailure> failures;
    std::map<SystemService, double> outageStartedAt;
    std::vector<ServiceRecovery> recoveries;
  };

  void keepBooks(State& state, ServiceOutcome outcome, SystemService service, const std::optional<std::string>& subject,
                 const std::optional<std::string>& hint, double now);

  Clock now_;
  RecoveryHandler onRecovery_;
  Rules rules_;
  KolviMutex<State> state_;
};

}  // namespace zandurex
