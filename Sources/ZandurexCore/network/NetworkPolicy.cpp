#include "network/NetworkPolicy.h"

#include <array>
#include <utility>

#include "bridge/CoreBridge.h"
#include "bridge/JSONRecord.h"
#include "kolvi_core.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(NetworkPolicy::Endpoint, host, path, method, purpose)
ZANDUREX_JSON_RECORD_WITH_DEFAULT(NetworkPolicy::Rules, cookies, authorization, cache, requestTimeoutSeconds,
                                  resourceTimeoutSeconds, origin)
ZANDUREX_JSON_RECORD(NetworkPolicy::Admission, allowed, reason)

namespace {

struct EndpointRequest {
  std::string what;
};
ZANDUREX_JSON_RECORD(EndpointRequest, what)

struct PurposeRequest {
  std::string purpose;
};
ZANDUREX_JSON_RECORD(PurposeRequest, purpose)

struct AdmissionRequest {
  std::string purpose;
  std::optional<bool> statisticsConsent;  // null: undecided
  std::optional<bool> reportConsent;
};
ZANDUREX_JSON_RECORD(AdmissionRequest, purpose, statisticsConsent, reportConsent)

struct StatusRequest {
  std::int64_t status;
  std::string code;
};
ZANDUREX_JSON_RECORD(StatusRequest, status, code)

struct OutcomeAnswer {
  std::string outcome;
};
ZANDUREX_JSON_RECORD(OutcomeAnswer, outcome)

struct EntryRequest {
  std::string step;
  std::string outcome;
};
ZANDUREX_JSON_RECORD(EntryRequest, step, outcome)

struct EntryAnswer {
  std::string next;
};
ZANDUREX_JSON_RECORD(EntryAnswer, next)

struct FieldsRequest {
  std::string request;
};
ZANDUREX_JSON_RECORD(FieldsRequest, request)

struct FieldsAnswer {
  std::vector<std::string> fields;
};
ZANDUREX_JSON_RECORD(FieldsAnswer, fields)

constexpr std::array<std::pair<NetworkPolicy::Outcome, std::string_view>, 6> kOutcomes = {{
    {NetworkPolicy::Outcome::success, "success"},
    {NetworkPolicy::Outcome::invalidCredentials, "invalidCredentials"},
    {NetworkPolicy::Outcome::emailNotVerified, "emailNotVerified"},
    {NetworkPolicy::Outcome::accountLinkPending, "accountLinkPending"},
    {NetworkPolicy::Outcome::rateLimited, "rateLimited"},
    {NetworkPolicy::Outcome::unavailable, "unavailable"},
}};

}  // namespace

std::string_view NetworkPolicy::rawValue(Purpose purpose) {
  switch (purpose) {
    case Purpose::account:
      return "account";
    case Purpose::usage:
      return "usage";
    case Purpose::report:
      return "report";
    case Purpose::hunt:
      return "hunt";
    case Purpose::catalog:
      return "catalog";
    case Purpose::model:
      return "model";
    case Purpose::version:
      return "version";
  }
  return "account";
}

std::optional<NetworkPolicy::Endpoint> NetworkPolicy::endpoint(std::string_view name) {
  return CoreBridge::tolerated<Endpoint>(kolvi_network_endpoint, EndpointRequest{std::string(name)},
                                         "kolvi_network_endpoint");
}

std::optional<NetworkPolicy::Rules> NetworkPolicy::rules(Purpose purpose) {
  return CoreBridge::tolerated<Rules>(kolvi_network_policy, PurposeRequest{std::string(rawValue(purpose))},
                                      "kolvi_network_policy");
}

NetworkPolicy::Admission NetworkPolicy::admission(Purpose purpose, std::optional<bool> statisticsConsent,
                                                  std::optional<bool> reportConsent) {
  const AdmissionRequest request{std::string(rawValue(purpose)), statisticsConsent, reportConsent};
  return CoreBridge::tolerated<Admission>(kolvi_network_admission, request, "kolvi_network_admission")
      .value_or(Admission{false, "unknownPurpose"});
}

NetworkPolicy::Outcome NetworkPolicy::outcome(int status, std::string_view code) {
  const auto answer = CoreBridge::tolerated<OutcomeAnswer>(
      kolvi_network_outcome, StatusRequest{status, std::string(code)}, "kolvi_network_outcome");
  if (answer) {
    for (const auto& [outcome, name] : kOutcomes) {
      if (answer->outcome == name) return outcome;
    }
  }
  return Outcome::unavailable;
}

std::string NetworkPolicy::signUpOutcome(int status, std::string_view code) {
  const auto answer = CoreBridge::tolerated<OutcomeAnswer>(
      kolvi_sign_up_outcome, StatusRequest{status, std::string(code)}, "kolvi_sign_up_outcome");
  return answer ? answer->outcome : "unavailable";
}

std::string NetworkPolicy::entry(EntryStep step, std::string_view outcome) {
  const EntryRequest request{step == EntryStep::signIn ? "signIn" : "register", std::string(outcome)};
  const auto answer = CoreBridge::tolerated<EntryAnswer>(kolvi_account_entry_step, request, "kolvi_account_entry_step");
  return answer ? answer->next : "fail";
}

std::vector<std::string> NetworkPolicy::refusalFields(std::string_view request) {
  const auto answer = CoreBridge::tolerated<FieldsAnswer>(kolvi_refusal_fields, FieldsRequest{std::string(request)},
                                                          "kolvi_refusal_fields");
  return answer ? answer->fields : std::vector<std::string>{};
}

std::string NetworkPolicy::refusalCode(const JSONValue::Object& answer, std::string_view request) {
  for (const auto& field : refusalFields(request)) {
    const auto found = answer.find(field);
    if (found == answer.end()) continue;
    if (const auto text = found->second.string(); text && !text->empty()) return *text;
  }
  return {};
}

std::string NetworkPolicy::url(const Endpoint& endpoint) { return "https://" + endpoint.host + "/" + endpoint.path; }

}  // namespace zandurex
