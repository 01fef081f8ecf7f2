#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zandurex {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // The longest wait for the next data (also for the connection).
  std::chrono::seconds idleTimeout{60};
  // The longest whole transfer; none: no limit.
  std::optional<std::chrono::seconds> totalTimeout;
};

// The head of the final answer (after redirects).
struct HttpResponse {
  int status = 0;
  std::optional<std::int64_t> contentLength;  // the announced body length
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in arrival order

  // The last value of a header, by its lower-case name.
  std::optional<std::string> header(std::string_view lowerCaseName) const;
};

// Receives one transfer as it arrives, on the thread that runs it.
class HttpBodySink {
 public:
  virtual ~HttpBodySink() = default;
  // Called once, before the first chunk; false ends the transfer at once.
  virtual bool receiveResponse(const HttpResponse& response) = 0;
  // Every chunk of the body in order; false ends the transfer at once.
  virtual bool receiveData(std::string_view chunk) = 0;
};

// An HTTP client that streams bodies instead of holding them: https only,
// redirects followed (to https only), no cookies, no cache, TLS always
// verified. Thread-safe; each call runs its own transfer.
class StreamingHttpClient {
 public:
  virtual ~StreamingHttpClient() = default;

  // Runs one GET on the calling thread until it has ended. A transfer the
  // sink ended returns normally. Throws HttpTransportError for transport
  // failures (time-outs included) and CancellationError when `stop` fires.
  virtual void get(const HttpRequest& request, HttpBodySink& sink, std::stop_token stop) = 0;
};

}  // namespace zandurex
