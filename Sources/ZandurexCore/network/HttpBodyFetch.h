#pragma once

#include <cstddef>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "network/StreamingHttpClient.h"

namespace zandurex {

// The body of a small document (a registry pointer, a manifest), held in
// memory. Only a 2xx answer counts, and a body past `limit` bytes is refused,
// so an error page or a runaway answer is never taken for the document.
class HttpBodyFetch {
 public:
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  HttpBodyFetch() = delete;

  // Throws Refused, HttpTransportError or CancellationError.
  static std::string body(StreamingHttpClient& client, const HttpRequest& request, std::size_t limit,
                          std::stop_token stop = {});
};

}  // namespace zandurex
