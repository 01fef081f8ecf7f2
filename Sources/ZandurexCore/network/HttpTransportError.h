#pragma once

#include <stdexcept>
#include <string>

namespace zandurex {

// A transfer that failed below HTTP: no connection, a time-out, a TLS or
// protocol fault, a refused scheme. HTTP error statuses are answers, not this.
struct HttpTransportError : std::runtime_error {
  enum class Reason { cannotConnect, timedOut, secureConnection, badServerResponse, unsupportedURL, other };

  HttpTransportError(Reason why, const std::string& detail) : std::runtime_error(detail), reason(why) {}

  Reason reason;
};

}  // namespace zandurex
