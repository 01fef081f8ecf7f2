#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "downloads/DownloadFailureReason.h"
#include "downloads/ProgressCallback.h"
#include "network/StreamingHttpClient.h"

namespace zandurex {

// Fetches one file over HTTP into a partial file named after its URL, so an
// interrupted transfer, even one cut by quitting, goes on later from the
// bytes already on disk with a range request. A resumed request names the
// version the bytes came from (If-Range with the first answer's validator)
// and the answer's Content-Range must continue exactly there; any other
// answer restarts the file from zero, so two versions are never spliced.
//
// It does not interpret statuses beyond resuming and never moves the file:
// the caller reads the status, verifies the file and moves it into place.
//
// Threading: download() blocks the calling thread (run it on a worker); the
// progress callback runs on that thread. One partial file per URL: callers
// must not download the same URL twice at once.
class RangeResumableDownloader {
 public:

  struct Result {
    // The partial file holding the whole body for a 200 or 206 answer;
    // empty for every other answer, whose body is not kept.
    std::filesystem::path file;
    HttpResponse response;
  };

  // The transfer ended without a transport error, but the partial file's
  // size is not the announced one (-1: it could not be read). The bytes stay
  // for the next attempt.
  struct Failure : std::runtime_error, DownloadFailureReasoning {
    Failure(std::int64_t expectedBytes, std::int64_t actualBytes);
    std::string downloadFailureReasonKey() const override { return "downloads.failure.network"; }
    friend bool operator==(const Failure& lhs, const Failure& rhs) {
      return lhs.expected == rhs.expected && lhs.actual == rhs.actual;
    }

    std::int64_t expected;
    std::int64_t actual;
  };

  RangeResumableDownloader(std::filesystem::path partialsRoot, StreamingHttpClient& client);

  // Throws the file system's error (std::filesystem::filesystem_error, with
  // ENOSPC for a full disk), HttpTransportError, CancellationError, or
  // Failure. HTTP error statuses are answers, not errors.
  Result download(const std::string& url, std::stop_token stop, const ProgressCallback& progress = {}) const;

  // The partial file of a URL: the SHA-256 of the URL, "-", its last path
  // segment ("file" when there is none) and ".partial".
  static std::filesystem::path partialFile(const std::filesystem::path& partialsRoot, const std::string& url);

  // The longest wait for data on one request.
  static constexpr std::chrono::seconds idleTimeout{60};

 private:
  std::filesystem::path partialsRoot_;
  StreamingHttpClient& client_;
};

}  // namespace zandurex
