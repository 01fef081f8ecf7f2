#pragma once

#include <filesystem>
#include <optional>

#include "network/StreamingHttpClient.h"

namespace zandurex {

// The StreamingHttpClient over libcurl: one easy handle per transfer, https
// only (redirects too), peer and host verification always on, no cookie
// engine, no cache, identity encoding so that announced lengths are the bytes
// that arrive.
class CurlHttpClient final : public StreamingHttpClient {
 public:
  struct Configuration {
    // Certificates to trust instead of the system's (for a private test host).
    std::optional<std::filesystem::path> trustedCertificates;
  };

  CurlHttpClient();
  explicit CurlHttpClient(Configuration configuration);

  void get(const HttpRequest& request, HttpBodySink& sink, std::stop_token stop) override;

 private:
  Configuration configuration_;
};

}  // namespace zandurex
