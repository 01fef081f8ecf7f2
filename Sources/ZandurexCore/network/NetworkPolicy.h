#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/JSONValue.h"

namespace zandurex {

// The application's face of the core's network policy: where a named request
// goes, how a session of a purpose behaves, whether the user's consents let
// traffic of a purpose leave the machine, and what account answers mean.
// Stateless; every member may be called from any thread.
//
// The core answers every request these lookups form; should it refuse all the
// same, the lookups fail closed (no endpoint, no rules, not admitted, an
// unavailable outcome) instead of stopping the process, and the bridge writes
// the refusal to the system log once.
class NetworkPolicy {
 public:
  NetworkPolicy() = delete;

  enum class Purpose { account, usage, report, hunt, catalog, model, version };
  static std::string_view rawValue(Purpose purpose);

  struct Endpoint {
    std::string host;
    std::string path;  // no leading slash; "{…}" placeholders for the caller to fill
    std::string method;
    std::string purpose;
  };

  struct Rules {
    bool cookies = false;        // a cookie store that sends and accepts every cookie
    bool authorization = false;  // requests belong to a signed-in account (not acted on)
    bool cache = false;
    std::int64_t requestTimeoutSeconds = 0;   // longest wait for data
    std::int64_t resourceTimeoutSeconds = 0;  // longest whole transfer
    std::optional<std::string> origin;        // the Origin header, or none
  };

  struct Admission {
    bool allowed = false;
    std::string reason;  // "allowed", or why not
  };

  enum class Outcome { success, invalidCredentials, emailNotVerified, accountLinkPending, rateLimited, unavailable };

  enum class EntryStep { signIn, registration };

  static std::optional<Endpoint> endpoint(std::string_view name);
  static std::optional<Rules> rules(Purpose purpose);
  // A consent of nothing is undecided.
  static Admission admission(Purpose purpose, std::optional<bool> statisticsConsent, std::optional<bool> reportConsent);
  // code: the server's refusal code, "" for none.
  static Outcome outcome(int status, std::string_view code);
  static std::string signUpOutcome(int status, std::string_view code);
  static std::string entry(EntryStep step, std::string_view outcome);
  static std::vector<std::string> refusalFields(std::string_view request);

  // The first of the request's refusal fields that holds a non-empty string
  // in the server's answer; "" when none does.
  static std::string refusalCode(const JSONValue::Object& answer, std::string_view request);

  // "https://" + host + "/" + path.
  static std::string url(const Endpoint& endpoint);
};

}  // namespace zandurex
