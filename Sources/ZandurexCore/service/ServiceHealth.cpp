#include "service/ServiceHealth.h"

#include <utility>

#include "bridge/JSONRecord.h"
#include "concurrency/Clocks.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct PermissionAnswer {
  std::string kind;
  std::optional<double> until;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(PermissionAnswer, kind, until)

struct PermissionRequest {
  std::optional<JSONValue> state;
  double at = 0;
};
ZANDUREX_JSON_RECORD(PermissionRequest, state, at)

struct RecordRequest {
  std::optional<JSONValue> state;
  std::string outcome;
  std::optional<std::string> subject;
  double at = 0;
};
ZANDUREX_JSON_RECORD(RecordRequest, state, outcome, subject, at)

struct RecordAnswer {
  JSONValue state;
  PermissionAnswer permission;
};
ZANDUREX_JSON_RECORD(RecordAnswer, state, permission)

ServicePermission mapped(const PermissionAnswer& answer) {
  if (answer.kind == "paused" && answer.until) return ServicePermission::paused(*answer.until);
  return ServicePermission::go();
}

std::optional<JSONValue> pillarOf(const std::map<SystemService, JSONValue>& pillars, SystemService service) {
  const auto found = pillars.find(service);
  if (found == pillars.end()) return std::nullopt;
  return found->second;
}

}  // namespace

ServiceHealth::Rules ServiceHealth::coreRules() {
  return {kolvi_service_health_permission, kolvi_service_health_record};
}

ServiceHealth::Clock ServiceHealth::defaultClock() { return &Clocks::bootSeconds; }

ServiceHealth::ServiceHealth(Clock now, RecoveryHandler onRecovery, Rules rules)
    : now_(std::move(now)), onRecovery_(std::move(onRecovery)), rules_(rules) {}

// The requests are built by the program from states the rule itself wrote,
// so a refusal would be a broken invariant; the service is then allowed (and
// its state kept) rather than the process stopped, and the bridge logs it.
ServicePermission ServiceHealth::begin(SystemService service) {
  return state_.withLock([&](State& state) {
    const PermissionRequest request{pillarOf(state.pillars, service), now_()};
    const auto answer =
        CoreBridge::tolerated<PermissionAnswer>(rules_.permission, request, "kolvi_service_health_permission");
    return answer ? mapped(*answer) : ServicePermission::go();
  });
}

ServicePermission ServiceHealth::record(ServiceOutcome outcome, SystemService service,
                                        std::optional<std::string> subject, std::optional<std::string> hint) {
  return state_.withLock([&](State& state) {
    const double now = now_();
    keepBooks(state, outcome, service, subject, hint, now);
    const RecordRequest request{pillarOf(state.pillars, service), std::string(rawValue(outcome)), subject, now};
    const auto answer = CoreBridge::tolerated<RecordAnswer>(rules_.record, request, "kolvi_service_health_record");
    if (!answer) return ServicePermission::go();
    state.pillars[service] = answer->state;
    return mapped(answer->permission);
  });
}

void ServiceHealth::keepBooks(State& state, ServiceOutcome outcome, SystemService service,
                              const std::optional<std::string>& subject, const std::optional<std::string>& hint,
                              double now) {
  if (isFailure(outcome)) {
    state.failures.push_back({service, subject, outcome, now, hint});
    state.outageStartedAt.try_emplace(service, now);  // later failures keep the start
    return;
  }
  if (outcome != ServiceOutcome::ok) return;
  const auto outage = state.outageStartedAt.find(service);
  if (outage == state.outageStartedAt.end()) return;
  const ServiceRecovery recovery{service, outage->second, now};
  state.outageStartedAt.erase(outage);
  state.recoveries.push_back(recovery);
  if (onRecovery_) onRecovery_(recovery);
}

std::vector<ServiceFailure> ServiceHealth::recentFailures() const {
  return state_.withLock([](const State& state) { return state.failures; });
}

std::vector<ServiceRecovery> ServiceHealth::recentRecoveries() const {
  return state_.withLock([](const State& state) { return state.recoveries; });
}

}  // namespace zandurex
