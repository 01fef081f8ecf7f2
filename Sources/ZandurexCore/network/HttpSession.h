#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "network/NetworkPolicy.h"

namespace zandurex {

struct HttpSessionRequest {
  std::string method = "GET";
  std::string url = {};  // https only
  std::vector<std::pair<std::string, std::string>> headers = {};
  std::string body = {};
  // Replaces the session's wait for data for this request.
  std::optional<std::chrono::seconds> timeout = std::nullopt;
};

struct HttpSessionResponse {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
  std::string body;
};

// An answer, or why there is none (not https, no connection, time-out,
// cancelled, refused certificate…). The reason is for diagnostics only.
struct HttpResult {
  std::optional<HttpSessionResponse> response;
  std::string failure;
};

// A client session shaped by one purpose's rules. Requests may be sent from
// any thread and run concurrently; the completion runs once, on a thread of
// the session, so callers hop to their own executor from there.
class HttpSession {
 public:
  using Completion = std::function<void(HttpResult)>;

  virtual ~HttpSession() = default;

  // A stopped token ends the request early with a failure.
  virtual void send(HttpSessionRequest request, Completion completion, std::stop_token stop = {}) = 0;
};

// Turns a purpose's rules into a session: a cookie store of its own only when
// the rules allow cookies, the time-outs, the Origin header, no cache, TLS
// verification always on and https only.
class HttpSessionFactory {
 public:
  virtual ~HttpSessionFactory() = default;

  virtual std::shared_ptr<HttpSession> session(const NetworkPolicy::Rules& rules) = 0;

  // The session for the purpose's rules from the core; none when the core
  // gives no rules.
  std::shared_ptr<HttpSession> session(NetworkPolicy::Purpose purpose) {
    const auto rules = NetworkPolicy::rules(purpose);
    return rules ? session(*rules) : nullptr;
  }
};

}  // namespace zandurex
